// The pet's attribute points, special effects, devouring and name checks as tables of cases.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/model/Bag_Base_VO.h"
#include "game/model/user_pet_vo.h"
#include "game/service/rules/PetRules.h"

namespace {

using namespace service::rules;

// Checks the pet rules on pets and items built in memory, from spending and resetting attribute
// points to effects, devouring and names. The rules change the lists they are given, so a test
// often checks both the returned text and what is left in the list. Attribute indexes start at 0,
// while effect numbers start at 1 and are stored one slot lower. Pet puts the unspent attribute
// points in the first slot of pet_needs_state, where UnspentAttributePoints finds them, and leaves
// the effect lists to the tests that need them.
user_pet_vo Pet(int lv, std::vector<int> addlittles = {}, int unspent = 0) {
    user_pet_vo pet;
    pet.pet_lv = lv;
    pet.addlittles = std::move(addlittles);
    pet.pet_needs_state = {unspent, 0, 0, 0, 0, 0, 0, 0};
    return pet;
}

Bag_Base_VO Item(const std::string& mode, int stat, int strengthen, int shape, int quality) {
    Bag_Base_VO item;
    item.StdMode = mode;
    item.mac2 = stat;
    item.strengthenLv = strengthen;
    item.Shape = shape;
    item.quality = quality;
    return item;
}

TEST(PetRules, AttributeBonusesUseWholeSteps) {
    struct Case { int index, points, bonus; };
    const Case cases[] = {
        {0, 3, 300},   // 生命
        {9, 39, 1},    // 暴击率: 39 / 20 = 1
        {9, 19, 0},
        {11, 10, 2},   // 攻击伤害: 10 / 5
        {12, 29, 1},   // 物理免伤: 29 / 15
        {16, 5, 0},    // no such attribute
        {-1, 5, 0},
    };
    // Index 0 gives 100 per point, so 3 points make 300; indexes outside 0 to 15 give 0 instead of
    // reading past the table.
    for (const auto& c : cases) EXPECT_EQ(PetAttributeBonus(c.index, c.points), c.bonus) << c.index << " " << c.points;
}

TEST(PetRules, AnEmptyAttributeListShowsSixteenZeroLinesAndIsPadded) {
    user_pet_vo pet = Pet(1);
    // Building the text also pads the pet's empty list to sixteen zeros, so this call is not
    // read-only.
    const std::string text = PetAttributeText(pet);
    EXPECT_EQ(pet.addlittles, std::vector<int>(16, 0));
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 16);
    // Nine counts bytes, not characters: the two Chinese characters take three bytes each in
    // UTF-8, then come the space, the digit and the line break.
    EXPECT_EQ(text.substr(0, 9), "生命 0\n");
    EXPECT_EQ(PetAttributeButton(9, 39), "<color=yellow>暴击率(39)\n1(20:1)</color>");
}

TEST(PetRules, AddingAnAttributePointChecksExploitsThenPoints) {
    struct Case { int exploits, unspent; PetPointRefusal outcome; int exploitsAfter, unspentAfter, points; };
    // A point costs 20 exploits. With 19 exploits and no free point the exploits are named, which
    // fixes the order of the checks. A refusal takes neither exploits nor points.
    const Case cases[] = {
        {19, 5, PetPointRefusal::Exploits, 19, 5, 0},
        {19, 0, PetPointRefusal::Exploits, 19, 0, 0},
        {20, 0, PetPointRefusal::NoPoint, 20, 0, 0},
        {20, 1, PetPointRefusal::None, 0, 0, 1},
        {100, 3, PetPointRefusal::None, 80, 2, 1},
    };
    for (const auto& c : cases) {
        user_pet_vo pet = Pet(2, {}, c.unspent);
        int exploits = c.exploits;
        EXPECT_EQ(AddAttributePoint(pet, 6, exploits), c.outcome) << c.exploits << " " << c.unspent;
        EXPECT_EQ(exploits, c.exploitsAfter);
        EXPECT_EQ(UnspentAttributePoints(pet), c.unspentAfter);
        // A refused pet may still have an empty list, so its size is looked at before slot 6 is
        // read.
        EXPECT_EQ(pet.addlittles.empty() ? 0 : pet.addlittles[6], c.points);
    }
}

TEST(PetRules, ResettingAttributesReturnsSixteenPerPointAndTheLevelsPoints) {
    user_pet_vo pet = Pet(5, std::vector<int>(16, 0), 0);
    pet.addlittles[0] = 50;
    pet.addlittles[9] = 30;
    int exploits = 7;
    ResetAttributePoints(pet, exploits);
    // 50 and 30 points make 80, and 80 times 16 is 1280. A point cost 20 to add, so a reset gives
    // back less than was paid.
    EXPECT_EQ(exploits, 7 + 1280);
    // The free points follow from the level, 20 for each level above the first: level 5 gives 80,
    // and level 2 below gives 20.
    EXPECT_EQ(UnspentAttributePoints(pet), 80);
    EXPECT_EQ(pet.addlittles, std::vector<int>(16, 0));

    user_pet_vo bare;  // no needs list at all: the reset still has a place for the points
    bare.pet_lv = 2;
    int none = 0;
    ResetAttributePoints(bare, none);
    EXPECT_EQ(UnspentAttributePoints(bare), 20);
}

TEST(PetRules, EffectPointsAndChances) {
    struct Points { int lv, all; };
    // One point to start with and one more at each fifth level, so 9 still has 2 and 10 has 3.
    for (const auto& c : {Points{1, 1}, Points{4, 1}, Points{5, 2}, Points{9, 2}, Points{10, 3}}) {
        EXPECT_EQ(PetEffectPoints(c.lv), c.all) << c.lv;
    }
    struct Chance { int k, level; std::string text; };
    // The chance is a base plus a step per level: effect 1 goes from 10 to 15, and effect 6 from 1
    // to 1.5. The result is text, so whole numbers carry no decimals, and an unknown effect gives
    // an empty string.
    const Chance chances[] = {
        {1, 1, "15"}, {1, 0, "10"}, {2, 2, "9"}, {5, 1, "8"},
        {6, 0, "1"}, {6, 1, "1.5"}, {6, 2, "2"}, {7, 3, "2.5"}, {8, 1, ""},
    };
    for (const auto& c : chances) EXPECT_EQ(PetEffectChance(c.k, c.level), c.text) << c.k << " " << c.level;
}

TEST(PetRules, EffectDescriptionsSayWhetherTheEffectIsActive) {
    user_pet_vo pet = Pet(9);
    pet.pet_skill_state = {40, 0, 0, 0, 0, 300, 0};
    // The level here, not the value above, sets the chance and whether the effect counts as
    // active. Effect 6 holds 300, shown divided by 100 as 3%.
    pet.pet_reserve_state = {1, 0, 0, 0, 0, 1, 0};
    struct Case { int k; std::string text; };
    const Case cases[] = {
        {1, "\n雷霆万钧Lv.1级\n技能效果 \n<color=green>(已生效)</color>\n每回合攻击15%概率\n附带40真实伤害"},
        {2, "\n烈火燎原Lv.0级\n技能效果 \n<color=red>(未开启)</color>\n每回合攻击5%概率\n对全体目标造成0溅射伤害"},
        {6, "\n神秘之力Lv.1级\n技能效果 \n<color=green>(已生效)</color>\n每回合攻击1.5%概率\n吞噬效果概率3%触发清空当前技能cd"},
        {9, "\nLv.0级\n技能效果 \n<color=red>(未开启)</color>\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(PetEffectDescription(pet, c.k), c.text) << c.k;
}

TEST(PetRules, EffectPointsStopAtTheLevelsAllowance) {
    user_pet_vo pet = Pet(9);  // two points in all
    pet.pet_reserve_state = {0, 0, 0};
    EXPECT_TRUE(AddEffectPoint(pet, 1));
    EXPECT_TRUE(AddEffectPoint(pet, 3));
    EXPECT_FALSE(AddEffectPoint(pet, 2)) << "no point left";
    EXPECT_EQ(pet.pet_reserve_state, (std::vector<int>{1, 0, 1}));
    EXPECT_EQ(UnspentEffectPoints(pet), 0);
    EXPECT_FALSE(AddEffectPoint(pet, 4)) << "no such effect yet";
    pet.pet_lv = 10;
    // Level 10 brings a third point, so the effect refused at level 9 is now accepted.
    EXPECT_TRUE(AddEffectPoint(pet, 2));
}

TEST(PetRules, DevourStrengthCostAndOffer) {
    struct Case { Bag_Base_VO item; int strength, cost; };
    // The strength is the item's stat plus a share for strengthening, cut to a whole number: a
    // ring of 10 with 9 levels gives 10 + 4. The weapon's shape changes that share, 63 against 69
    // for the same six levels. The cost is 5 per quality, so quality 5 costs 25, but the quality 7
    // weapon is free.
    const Case cases[] = {
        {Item("Weapon", 40, 6, 3, 5), 103, 25},
        {Item("Weapon", 40, 6, 5, 7), 109, 0},
        {Item("Clothes", 30, 0, 0, 3), 30, 15},
        {Item("Clothes", 30, 4, 0, 3), 30 + 4 * 11 / 2, 15},
        {Item("Ring", 10, 9, 0, 4), 10 + 9 / 2, 0},   // strengthening above 8 is free
        {Item("Ring", 10, 8, 0, 6), 14, 30},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DevourStrength(c.item), c.strength) << c.item.StdMode << " " << c.item.strengthenLv;
        EXPECT_EQ(DevourCost(c.item), c.cost) << c.item.StdMode << " " << c.item.quality;
    }
    Bag_Base_VO locked = Item("Weapon", 1, 0, 0, 5);
    locked.overLap = 1;
    // A set overLap bars the item although its quality 5 would do; the next two lines put the
    // lowest accepted quality at 2.
    EXPECT_FALSE(Devourable(locked));
    EXPECT_FALSE(Devourable(Item("Weapon", 1, 0, 0, 1)));
    EXPECT_TRUE(Devourable(Item("Weapon", 1, 0, 0, 2)));
}

TEST(PetRules, DevouringGrowsTheRolledEffect) {
    const Bag_Base_VO weapon = Item("Weapon", 40, 6, 3, 5);  // strength 103
    struct Case { int k, gain; std::string text; };
    // Each effect takes its own share of the 103: all of it for 1, half for 2, a tenth for 3 and
    // 7, double for 4 and 5, a fifth for 6. Halves and tenths are cut, so 51 and 10.
    const Case cases[] = {
        {1, 103, "\n雷霆万钧Lv.0级\n技能效果 每回合攻击10%概率\n附带0+103真实伤害"},
        {2, 51, "\n烈火燎原Lv.0级\n技能效果 每回合攻击5%概率\n对全体目标造成0+51溅射伤害"},
        {3, 10, "\n润雨无声Lv.0级\n技能效果 每回合攻击10%概率\n额外回复自身0+10生命"},
        {4, 206, "\n御树之威Lv.0级\n技能效果 每回合攻击10%概率\n生成生命值为0+206的护盾"},
        {5, 206, "\n大地拥簇Lv.0级\n技能效果 受到攻击5%概率\n反弹0+206伤害"},
        {6, 20, "\n神秘之力Lv.0级\n技能效果 每回合攻击1%概率\n吞噬效果概率0%触发清空当前技能cd"},
        {7, 10, "\n神秘之箭Lv.0级\n技能效果 每回合攻击1%概率\n吞噬效果概率0%触发再次伤害"},
    };
    for (const auto& c : cases) {
        std::vector<int> values, levels;
        EXPECT_EQ(Devour(values, levels, weapon, c.k), c.text) << c.k;
        // ASSERT ends the test here if the list is too short, so the next line cannot read past
        // its end.
        ASSERT_GE(values.size(), static_cast<std::size_t>(c.k));
        EXPECT_EQ(values[c.k - 1], c.gain) << c.k;
        EXPECT_EQ(levels.size(), values.size());
    }

    // Empty lists and the roll 3: three zeros each before effect 3 gains v / 10.
    std::vector<int> values, levels;
    // Strength 30 over 10 gives the 3.
    Devour(values, levels, Item("Clothes", 30, 0, 0, 3), 3);
    EXPECT_EQ(values, (std::vector<int>{0, 0, 3}));
    EXPECT_EQ(levels, (std::vector<int>{0, 0, 0}));

    // The roll 1 on empty lists keeps two entries, so the stored list reads back.
    std::vector<int> one, oneLevels;
    Devour(one, oneLevels, weapon, 1);
    EXPECT_EQ(one, (std::vector<int>{103, 0}));

    // The shown value of effect 6 is the new total over 100; the level shows in the chance.
    std::vector<int> mystic{0, 0, 0, 0, 0, 190}, mysticLevels{0, 0, 0, 0, 0, 1};
    EXPECT_EQ(Devour(mystic, mysticLevels, weapon, 6),
              "\n神秘之力Lv.1级\n技能效果 每回合攻击1.5%概率\n吞噬效果概率2%触发清空当前技能cd");
    // 190 plus 103 / 5 is 210, and 210 / 100 shows as 2.
    EXPECT_EQ(mystic[5], 210);

    std::vector<int> untouched{1, 2};
    // An effect number outside the table returns an empty text and must leave the values as they
    // were.
    EXPECT_EQ(Devour(untouched, levels, weapon, 8), "");
    EXPECT_EQ(untouched, (std::vector<int>{1, 2}));
}

TEST(PetRules, PetNamesHoldNoBlankAndPassTheTextChecks) {
    struct Case { std::string name; bool refused; };
    const Case cases[] = {
        {"小白", false}, {"Lucky7", false}, {"", true}, {"小 白", true}, {"a;b", true},
        {"x'y", true}, {"select", true}, {"小白\n", true},
        {"<size=99", true}, {"小白>", true}, {"12345", true}, {"0", true}, {"7号", false},
    };
    // Digits alone are refused, yet a digit beside other characters passes, as in Lucky7. Angle
    // brackets are refused too; the game's texts use them for markup.
    for (const auto& c : cases) EXPECT_EQ(PetNameRefusal(c.name).has_value(), c.refused) << c.name;
    // The second argument is the present name, and keeping it counts as a refusal with its own
    // text.
    EXPECT_EQ(PetNameRefusal("小白", "小白"), std::optional<std::string>("新名称与原名称相同"));
    EXPECT_EQ(PetNameRefusal("小黑", "小白"), std::nullopt);
}

}  // namespace
