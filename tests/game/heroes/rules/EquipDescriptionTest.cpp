#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/heroes/rules/EquipDescription.h"
#include "game/model/Bag_Base_VO.h"
#include "game/model/SkillVO.h"
#include "game/model/SumSave.h"

using Common::EquipDescription;
using Common::SumSave;

namespace {

std::string Green(const std::string& t) { return "<color=green>" + t + "</color>"; }
std::string Red(const std::string& t) { return "<color=red>" + t + "</color>"; }
std::string Yellow(const std::string& t) { return "<color=yellow>" + t + "</color>"; }
std::string Orange(const std::string& t) { return "<color=orange>" + t + "</color>"; }
std::string Blue(const std::string& t) { return "<color=blue>" + t + "</color>"; }
std::string Purple(const std::string& t) { return "<color=purple>" + t + "</color>"; }

const std::string kHead = Green("[基础属性]\n\n");
const std::string kSuitHead = "\n\n" + Purple("[单件触发]\n");
const std::string kElementHead = "\n\n" + Purple("[元素特性]\n");

class EquipText : public ::testing::Test {
protected:
    void SetUp() override { SumSave::ResetForTests(); }
    void TearDown() override { SumSave::ResetForTests(); }

    // The fifteen class skills with skill value 100 + number; Job 0 for the warrior's skills
    // 1..5, 1 for the mage's 6..10, 2 for the Taoist's 11..15.
    static void SkillCatalogue() {
        const char* names[] = {"基本剑术", "野蛮冲撞", "刺杀剑术", "半月弯刀", "烈火剑法",
                               "魔法盾",   "雷电术",   "地狱雷光", "地狱火",   "冰咆哮",
                               "施毒术",   "治愈术",   "灵魂火符", "神圣战甲术", "召唤神兽"};
        SumSave::AllDbSkills.emplace();
        for (int n = 1; n <= 15; ++n) {
            auto skill = std::make_shared<SkillVO>();
            skill->show_name = names[n - 1];
            skill->DefMaxPower = 100 + n;
            skill->Job = (n - 1) / 5;
            SumSave::AllDbSkills->push_back(skill);
        }
    }
    static Bag_Base_VO Fashion(int reserved) {
        Bag_Base_VO item;
        item.Name = "时装";
        item.StdMode = "fashion";
        item.reserved = reserved;
        return item;
    }
    // The element part of a fashion item's text.
    static std::string FashionPart(const Bag_Base_VO& item) {
        const std::string text = EquipDescription::EquipBase(item);
        const std::string before = kHead + kElementHead;
        EXPECT_EQ(text.substr(0, before.size()), before);
        return text.substr(before.size());
    }
};

// ---- strengthening bonus ------------------------------------------------------------------------

struct BonusCase {
    std::string kind;
    int shape;
    int quality;
    int lv;
    int ac, ac2, mac2, dc, dc2;
    int bonus;
};

class StrengthenBonus : public ::testing::TestWithParam<BonusCase> {};

TEST_P(StrengthenBonus, FromTheLargestValueGradeAndLevel) {
    const BonusCase& c = GetParam();
    Bag_Base_VO item;
    item.StdMode = c.kind;
    item.Shape = c.shape;
    item.quality = c.quality;
    item.strengthenLv = c.lv;
    item.ac = c.ac;
    item.ac2 = c.ac2;
    item.mac2 = c.mac2;
    item.dc = c.dc;
    item.dc2 = c.dc2;
    EXPECT_EQ(EquipDescription::StrengthenBonus(item), c.bonus);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StrengthenBonus,
    ::testing::Values(
        // 1 + 30 / 2 = 16, top grade: + (5 - 3) = 18, s = 5 - 8 = -3; x 12 = 216; level 11 adds
        // -3 + 10 = 7, level 12 adds 8: 231.
        BonusCase{"Weapon", 5, 7, 12, 0, 0, 0, 10, 30, 231},
        BonusCase{"Weapon", 5, 7, 10, 0, 0, 0, 10, 30, 180},  // 18 x 10, no level above 10
        BonusCase{"Ring", 0, 1, 11, 0, 0, 0, 0, 0, 16},        // 1 x 11 + (-5 + 10)
        BonusCase{"Ring", 0, 1, 13, 0, 0, 0, 0, 0, 31},        // 13 + 5 + 6 + 7
        // Clothes: 1 + 10 / 3 = 4, grade 4 at quality 7: + 1 = 5, s = -4; 5 x 11 + (-4 + 10) = 61.
        BonusCase{"Clothes", 4, 7, 11, 0, 10, 0, 0, 0, 61},
        // The lower defence counts: 1 + 20 / 2 = 11; grade 3 is no top grade; x 2 = 22.
        BonusCase{"Weapon", 3, 7, 2, 20, 0, 0, 0, 8, 22},
        // The lower attack does not: largest of the others is dc2 2: 1 + 1 = 2; x 1.
        BonusCase{"Weapon", 0, 3, 1, 0, 0, 0, 100, 2, 2},
        // Magic defence upper value counts for clothes: 1 + 9 / 3 = 4; x 3.
        BonusCase{"Clothes", 0, 2, 3, 0, 0, 9, 0, 0, 12},
        // Grade 10: 1 + 7 = 8, s = 2; x 15 = 120; levels 11..15 add 12 + 13 + 14 + 15 + 16 = 70.
        BonusCase{"Weapon", 10, 7, 15, 0, 0, 0, 0, 0, 190},
        BonusCase{"Special", 5, 7, 20, 0, 0, 0, 0, 50, 0},  // "Special" shows 0
        BonusCase{"Ring", 0, 1, 0, 0, 0, 0, 0, 0, 0}));    // unstrengthened: 1 x 0

// ---- whole texts --------------------------------------------------------------------------------

TEST_F(EquipText, StrengthenedTopWeapon) {
    Bag_Base_VO item;
    item.Name = "屠龙";
    item.StdMode = "Weapon";
    item.Shape = 5;
    item.quality = 7;
    item.strengthenLv = 12;
    item.Anicount = 2;
    item.baseAc = 2;  // a base defence pair only: no bonus on a weapon's defence line
    item.baseAc2 = 4;
    item.dc = 10;
    item.dc2 = 30;
    item.baseDc = 15;
    item.baseDc2 = 45;
    item.tzmaxhp = 100;
    item.tzDc = 5;
    item.baoji = 3;
    // Bonus 231 (see the table above); attack 15 + 10 = 25, 45 + 30 = 75.
    EXPECT_EQ(EquipDescription::EquipBase(item),
              kHead + "幸运祝福 " + Red("2\n") + "物理防御 2 - 4" + "\n物理攻击 " + Green("25 - 75") +
                  Yellow(" (+ 231)") + Orange(" (+10 - 30)") + kSuitHead + "\n" + Green("基础血量 HP+ 100") +
                  "\n" + Red("物攻 + 5%") + kElementHead + "\n" + Green("增加暴击几率 +3% "));
}

TEST_F(EquipText, StrengthenedClothesTakeNoBonusOnAttackLines) {
    Bag_Base_VO item;
    item.Name = "布衣";
    item.StdMode = "Clothes";
    item.Shape = 2;
    item.quality = 3;
    item.strengthenLv = 11;
    item.ac = 3;
    item.ac2 = 9;
    item.baseAc = 10;
    item.baseAc2 = 20;
    item.baseDc = 5;
    item.baseDc2 = 8;
    item.mc2 = 6;
    // Bonus: 1 + 9 / 3 = 4, s = -5; 4 x 11 + 5 = 49. Defence 13 - 29 with the bonus; the base
    // attack pair and the rolled magic pair without it.
    EXPECT_EQ(EquipDescription::EquipBase(item),
              kHead + "物理防御 " + Green("13 - 29") + Yellow(" (+ 49)") + Green(" (+3 - 9)") + "\n物理攻击 5 - 8" +
                  "\n魔法攻击 " + Green("0 - 6") + Orange(" (+0 - 6)"));
}

TEST_F(EquipText, BonusNeedsAnUpperValueAndSpecialShowsZero) {
    Bag_Base_VO item;
    item.Name = "特殊";
    item.StdMode = "Special";
    item.strengthenLv = 3;
    item.ac = 5;  // lower value only: the line shows, from its lower end up, without the bonus
    item.dc2 = 4;
    item.sc = 1;
    item.baseSc2 = 2;
    EXPECT_EQ(EquipDescription::EquipBase(item),
              kHead + "物理防御 " + Green("0 - 5") + Green(" (+0 - 5)") + "\n物理攻击 " + Green("0 - 4") +
                  Yellow(" (+ 0)") + Orange(" (+0 - 4)") + "\n道术攻击 " + Green("1 - 2") + Yellow(" (+ 0)") +
                  Orange(" (+0 - 1)"));
}

TEST_F(EquipText, UnstrengthenedItemsShowNoBonus) {
    Bag_Base_VO item;
    item.StdMode = "Helmet";
    item.baseMac = 1;
    item.baseMac2 = 3;
    item.mc = 2;
    item.mc2 = 2;
    EXPECT_EQ(EquipDescription::EquipBase(item), kHead + "\n魔法防御 1 - 3" + "\n魔法攻击 " + Green("2 - 2") +
                                                     Orange(" (+2 - 2)"));
}

TEST_F(EquipText, EveryElementValueInOrder) {
    Bag_Base_VO item;
    item.StdMode = "Ring";
    item.baoji = 1;
    item.addAttack = 2;
    item.attackReduction = 3;
    item.magicReduction = 4;
    item.addHealth = 5;
    EXPECT_EQ(EquipDescription::EquipBase(item),
              kHead + kElementHead + "\n" + Green("增加暴击几率 +1% ") + "\n" + Green("增加人物伤害 +2% ") +
                  "\n" + Green("减少物理伤害 +3% ") + "\n" + Green("减少魔法伤害 +4% ") + "\n" +
                  Green("人物体力增加 +5% "));
}

// ---- suit-trigger lines -------------------------------------------------------------------------

TEST_F(EquipText, SuitTriggerValuesInOrderAndColour) {
    Bag_Base_VO item;
    item.tzmaxhp = 1;
    item.tzHeal = 2;
    item.tzmeal = 3;
    item.tzhp = 4;
    item.tzMp = 5;
    item.tzAc = 6;
    item.tzMac = 7;
    item.tzDc = 8;
    item.tzMc = 9;
    item.tzSc = 10;
    EXPECT_EQ(EquipDescription::GettzStr(item),
              "\n" + Green("基础血量 HP+ 1") + "\n" + Green("每秒回复HP + 2") + "\n" + Green("每秒回复MP + 3") + "\n" +
                  Blue("生命 + 4%") + "\n" + Blue("魔法 + 5%") + "\n" + Yellow("物防 + 6%") + "\n" +
                  Yellow("魔防 + 7%") + "\n" + Red("物攻 + 8%") + "\n" + Red("魔攻 + 9%") + "\n" + Red("道术 + 10%"));
}

TEST_F(EquipText, NamedItemsAndTopMedals) {
    Bag_Base_VO item;
    item.Name = "龍珠[神]";
    EXPECT_EQ(EquipDescription::GettzStr(item), "\n" + Red("精准度 + 0"));  // also with tzDc 0
    item.Name = "龍珠";
    item.tzDc = 4;
    EXPECT_EQ(EquipDescription::GettzStr(item), "\n" + Red("物攻 + 4%") + "\n" + Red("精准度 + 12"));

    Bag_Base_VO tag;
    const std::vector<std::pair<std::string, std::string>> tags{
        {"Tarvesh腰牌[人]", "1"}, {"Tarvesh腰牌[鬼]", "3"}, {"Tarvesh腰牌[魔]", "5"}, {"Tarvesh腰牌[神]", "10"}};
    for (const auto& [name, rate] : tags) {
        tag.Name = name;
        EXPECT_EQ(EquipDescription::GettzStr(tag), "\n" + Red("战斗爆率 + " + rate + "%")) << name;
    }
    tag.Name = "Tarvesh腰牌";
    EXPECT_EQ(EquipDescription::GettzStr(tag), "");

    Bag_Base_VO medal;
    medal.StdMode = "Medal";
    medal.Shape = 6;
    medal.quality = 7;
    EXPECT_EQ(EquipDescription::GettzStr(medal), "\n" + Red("精准度18"));  // 3 x 6, no blank, no plus
    medal.quality = 6;
    EXPECT_EQ(EquipDescription::GettzStr(medal), "");
}

// ---- fashion ------------------------------------------------------------------------------------

struct FashionCase {
    int reserved;
    std::vector<std::string> lines;  // green lines after the red header
};

class FashionEffect : public EquipText, public ::testing::WithParamInterface<FashionCase> {};

TEST_P(FashionEffect, OneSkillPerClassOrOneClassSet) {
    SkillCatalogue();
    std::string expected = "\n" + Red("[高级时装特效]");
    for (const auto& line : GetParam().lines) expected += "\n" + Green(line);
    EXPECT_EQ(FashionPart(Fashion(GetParam().reserved)), expected);
}

// Skill values 100 + n. Codes 1..10: t = (code + 1) / 2, skills t, 5 + t, 10 + t; the mage's
// value halved. Codes 11..13: skills 5 x code - 54 .. + 4; halved for code 12.
INSTANTIATE_TEST_SUITE_P(
    Codes, FashionEffect,
    ::testing::Values(
        FashionCase{1, {"基本剑术 减少技能cd 10%", "魔法盾 减少技能cd 10%", "施毒术 减少技能cd 10%"}},
        // t = 1: damage 101, the mage's shield 106 / 2 = 53 as damage reduction, damage 111.
        FashionCase{2, {"基本剑术 增加技能伤害 101%", "魔法盾 增加技能免伤 53", "施毒术 增加技能伤害 111%"}},
        // t = 2: 102, 107 / 2 = 53, 治愈术 (12) always the cooldown.
        FashionCase{4, {"野蛮冲撞 增加技能伤害 102%", "雷电术 增加技能伤害 53%", "治愈术 减少技能cd 10%"}},
        // t = 4: 104; 地狱火 (9) and 神圣战甲术 (14) always the cooldown.
        FashionCase{8, {"半月弯刀 增加技能伤害 104%", "地狱火 减少技能cd 10%", "神圣战甲术 减少技能cd 10%"}},
        // t = 5: 105, 110 / 2 = 55, 召唤神兽 (15) always one more summon.
        FashionCase{9, {"烈火剑法 减少技能cd 10%", "冰咆哮 减少技能cd 10%", "召唤神兽 增加召唤数量 1"}},
        FashionCase{10, {"烈火剑法 增加技能伤害 105%", "冰咆哮 增加技能伤害 55%", "召唤神兽 增加召唤数量 1"}},
        FashionCase{11,
                    {"基本剑术 增加技能伤害 101%", "野蛮冲撞 增加技能伤害 102%", "刺杀剑术 增加技能伤害 103%",
                     "半月弯刀 增加技能伤害 104%", "烈火剑法 增加技能伤害 105%"}},
        // Skills 6..10 halved: 107 / 2 = 53, 108 / 2 = 54, 109 / 2 = 54 (地狱火 gives damage here),
        // 110 / 2 = 55.
        FashionCase{12,
                    {"魔法盾 减少技能cd 10%", "雷电术 增加技能伤害 53%", "地狱雷光 增加技能伤害 54%",
                     "地狱火 增加技能伤害 54%", "冰咆哮 增加技能伤害 55%"}},
        FashionCase{13,
                    {"施毒术 增加技能伤害 111%", "治愈术 减少技能cd 10%", "灵魂火符 增加技能伤害 113%",
                     "神圣战甲术 减少技能cd 10%", "召唤神兽 增加召唤数量 1"}},
        FashionCase{14, {}}));  // the header alone

TEST_F(EquipText, FashionSkillLinesOfCritAndReduction) {
    SkillCatalogue();
    Bag_Base_VO item = Fashion(0);  // no effect header
    item.baoji = 7;                 // 雷电术, a Job 1 skill: 107 / 2 = 53
    item.attackReduction = 18;      // 18 - 15 = 3: 刺杀剑术's cooldown
    item.addAttack = 5;             // fashion shows no element values
    EXPECT_EQ(FashionPart(item), "\n" + Red("雷电术 增加技能伤害 +53%") + "\n" + Red("刺杀剑术 减少技能cd 10%"));

    item.baoji = 1;              // Job 0: the whole 101
    item.attackReduction = 31;   // 31 - 15 = 16 names no skill: shown as the number
    EXPECT_EQ(FashionPart(item), "\n" + Red("基本剑术 增加技能伤害 +101%") + "\n" + Red("16 减少技能cd 10%"));

    item = Fashion(2);
    item.attackReduction = 11;  // 施毒术, Job 2: 111
    EXPECT_EQ(FashionPart(item), "\n" + Red("[高级时装特效]") + "\n" + Green("基本剑术 增加技能伤害 101%") + "\n" +
                                     Green("魔法盾 增加技能免伤 53") + "\n" + Green("施毒术 增加技能伤害 111%") + "\n" +
                                     Red("施毒术 增加技能伤害 +111%"));
}

TEST_F(EquipText, SkillsTheCatalogueLacksCountZero) {
    EXPECT_EQ(FashionPart(Fashion(2)), "\n" + Red("[高级时装特效]") + "\n" + Green("基本剑术 增加技能伤害 0%") + "\n" +
                                           Green("魔法盾 增加技能免伤 0") + "\n" + Green("施毒术 增加技能伤害 0%"));
}

// ---- top items ----------------------------------------------------------------------------------

struct TopCase {
    std::string name;
    int lv;
    std::string lines;
};

class TopItem : public EquipText, public ::testing::WithParamInterface<TopCase> {};

TEST_P(TopItem, LinesByNameAndLevel) {
    Bag_Base_VO item;
    item.Name = GetParam().name;
    item.StdMode = "hat";
    item.strengthenLv = GetParam().lv;
    EXPECT_EQ(EquipDescription::EquipBase(item), kHead + GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Names, TopItem,
    ::testing::Values(
        TopCase{"kestrunvale斗笠[封神]", 12, Red("\n封神12级 攻魔道增加 12%") + Orange("\n封神特性 攻击速度增加 1")},
        TopCase{"kestrunvale盾牌[封神]", 9, Green("\n封神9级 防御增加 9%")},  // below 10: no speed line
        TopCase{"kestrunvale战鼓[封神]", 25,
                Green("\n封神25级 血量回复 +250") + Green("\n封神25级 魔法回复 +250") +
                    Orange("\n封神特性 攻击速度增加 2")},
        TopCase{"kestrunvale玫瑰[封神]", 10, Green("\n封神10级 血量增加 10%") + Orange("\n封神特性 攻击速度增加 1")},
        TopCase{"kestrunvale玫瑰[封神]", 0, ""},  // unstrengthened: nothing
        TopCase{"屠龙", 30, ""}));               // other names: no line, no speed

} // namespace
