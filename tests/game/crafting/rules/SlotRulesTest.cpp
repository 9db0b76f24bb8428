// The special slots' chains, prices and refusals, and the pearl and waist-tag grades, as tables.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/crafting/rules/SlotRules.h"
#include "game/model/Bag_Base_VO.h"

namespace {

using namespace crafting::rules;

Bag_Base_VO Slot(const std::string& name, const std::string& kind, int level = 0) {
    Bag_Base_VO b;
    b.Name = name;
    b.StdMode = kind;
    b.strengthenLv = level;
    return b;
}

TEST(FourSlotCost, StagesPricesAndTexts) {
    struct Case {
        Bag_Base_VO item;
        const char* fragment;
        int need, boss;
        std::int64_t money;
        const char* text;
    } cases[] = {
        {Slot("斗笠", "hat"), "斗笠碎片", 10, 50, 100000, "斗笠碎片 10 金币 100000 boss点 50"},
        {Slot("Tarvesh盾牌", "shield"), "盾牌碎片", 10, 50, 100000, "盾牌碎片 10 金币 100000 boss点 50"},
        {Slot("Tarvesh斗笠lv3", "hat"), "斗笠碎片", 80, 400, 500000, "斗笠碎片 80 金币 500000 boss点 400"},
        {Slot("kestrunvale玫瑰", "rose"), "玫瑰花瓣", 160, 800, 1400000, "玫瑰花瓣 160 金币 1400000 boss点 800"},
        {Slot("kestrunvale战鼓[尊]", "war"), "战鼓碎片", 320, 1600, 1700000, "战鼓碎片 320 金币 1700000 boss点 1600"},
        {Slot("kestrunvale盾牌[封神]", "shield", 9), "盾牌碎片", 100, 1000, 500000,
         "当前封神四格等级 9\n需求 四格碎片各 100 金币 500000 boss点 1000"},
        {Slot("kestrunvale盾牌[封神]", "shield", 3), "盾牌碎片", 40, 400, 500000,
         "当前封神四格等级 3\n需求 四格碎片各 40 金币 500000 boss点 400"},
        {Slot("kestrunvale盾牌[封神]", "shield", 45), "盾牌碎片", 300, 4600, 500000,
         "当前封神四格等级 45\n需求 四格碎片各 300 金币 500000 boss点 4600"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item.Name + " " + std::to_string(c.item.strengthenLv));
        const SmithyCost cost = FourSlotCost(c.item);
        EXPECT_EQ(cost.needName, c.fragment);
        EXPECT_EQ(cost.need, c.need);
        EXPECT_EQ(cost.boss, c.boss);
        EXPECT_EQ(cost.money, c.money);
        EXPECT_EQ(cost.text, c.text);
    }
}

TEST(FourSlotStages, ChainsEndAtTheDeifiedPiece) {
    const std::pair<const char*, const char*> cases[] = {
        {"斗笠", "Tarvesh斗笠"},
        {"Tarvesh斗笠lv3", "kestrunvale斗笠"},
        {"kestrunvale盾牌[尊]", "kestrunvale盾牌[封神]"},
        {"玫瑰", "玫瑰lv1"},
        {"玫瑰lv3", "kestrunvale玫瑰"},
        {"Tarvesh战鼓lv1", "Tarvesh战鼓lv2"},
        {"kestrunvale战鼓[封神]", ""},
        {"古老斗笠", ""},
    };
    for (const auto& [from, to] : cases) EXPECT_EQ(NextStage(from), to) << from;
    EXPECT_EQ(SlotCatalogueNames().size(), 36u);
}

TEST(FourSlotStages, ADeifiedPieceMayNotRunFiveLevelsAheadOfAnotherKind) {
    const Bag_Base_VO shield = Slot("kestrunvale盾牌[封神]", "shield", 22);
    const Bag_Base_VO hat17 = Slot("kestrunvale斗笠[封神]", "hat", 17);
    const Bag_Base_VO hat18 = Slot("kestrunvale斗笠[封神]", "hat", 18);
    const Bag_Base_VO otherShield = Slot("kestrunvale盾牌[封神]", "shield", 1);
    EXPECT_EQ(DeifyGapRefusal(shield, {&shield, &hat17}), "封神装备相差5级以上");
    EXPECT_EQ(DeifyGapRefusal(shield, {&shield, &hat18}), "");
    EXPECT_EQ(DeifyGapRefusal(shield, {&otherShield}), "") << "the same kind is not compared";
    EXPECT_EQ(DeifyGapRefusal(Slot("kestrunvale盾牌[封神]", "shield", 19), {&otherShield}), "") << "below 20";
}

TEST(PearlTagCost, GradesPricesAndTheNextGrade) {
    struct Case {
        Bag_Base_VO item;
        const char* material;
        int need, silver, boss;
        const char* text;
        const char* next;
    } cases[] = {
        {Slot("龍珠[魔]", "Dragon"), "龙珠残魂", 500, 0, 800, "龙珠残魂 500 元宝 0 boss点 800", "龍珠[神]"},
        {Slot("龍珠[人]", "Dragon"), "龙珠残魂", 80, 0, 200, "龙珠残魂 80 元宝 0 boss点 200", "龍珠[鬼]"},
        {Slot("龍珠", "Dragon"), "龙珠残魂", 20, 0, 50, "龙珠残魂 20 元宝 0 boss点 50", "龍珠[人]"},
        {Slot("龍珠[神]", "Dragon"), "龙珠残魂", 1000, 0, 1500, "已经封神", "龍珠[人]"},
        {Slot("Tarvesh腰牌[鬼]", "waist"), "", 0, 200, 0, " 0 元宝 200 boss点 0", "Tarvesh腰牌[魔]"},
        {Slot("Tarvesh腰牌", "waist"), "", 0, 80, 0, " 0 元宝 80 boss点 0", "Tarvesh腰牌[人]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item.Name);
        const SmithyCost cost = PearlTagCost(c.item);
        EXPECT_EQ(cost.needName, c.material);
        EXPECT_EQ(cost.need, c.need);
        EXPECT_EQ(cost.Silver, c.silver);
        EXPECT_EQ(cost.boss, c.boss);
        EXPECT_EQ(cost.money, 0);
        EXPECT_EQ(cost.text, c.text);
        EXPECT_EQ(NextGrade(c.item), c.next);
    }
}

}  // namespace
