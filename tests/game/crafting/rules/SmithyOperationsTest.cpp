// The prices, texts and rolls of identification, clothes and jewellery strengthening, element
// refining and equipment synthesis, as tables of cases with scripted draws.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Random.h"
#include "game/crafting/rules/SmithyOperations.h"
#include "game/model/Bag_Base_VO.h"

namespace {

using namespace crafting::rules;

Bag_Base_VO Piece(const std::string& kind, int shape, int quality, int level = 0, const std::string& name = "") {
    Bag_Base_VO b;
    b.StdMode = kind;
    b.Shape = shape;
    b.quality = quality;
    b.strengthenLv = level;
    b.Name = name;
    return b;
}

class Draws : public testing::Test {
protected:
    void SetUp() override { engine::Random::SetSource(source); }
    void TearDown() override { engine::Random::SetSource(nullptr); }
    std::shared_ptr<engine::ScriptedRandomSource> source = std::make_shared<engine::ScriptedRandomSource>();
};

TEST(IdentifyCost, FeeByKindTierAndVipAndTheChanceOfAWaitingPiece) {
    struct Case {
        const char* what;
        Bag_Base_VO item;
        int vip;
        int overLap;
        std::int64_t fee;
        const char* text;
    } cases[] = {
        {"weapon tier 6 at VIP 5", Piece("Weapon", 6, 5), 5, 99, 2500000, "鉴定费用 250w\n(70%成功)"},
        {"ring tier 3 at VIP 7", Piece("Ring", 3, 6), 7, 1, 300000, "鉴定费用 30w"},
        {"VIP 8 has no discount", Piece("Ring", 3, 6), 8, 100, 1000000, "鉴定费用 100w\n(85%成功)"},
        {"grade 7 is always revealed", Piece("Ring", 18, 7), 0, 99, 2000000, "鉴定费用 200w\n(100%成功)"},
        {"tier 18 below grade 7 has 10%", Piece("Ring", 18, 6), 0, 99, 2000000, "鉴定费用 200w\n(10%成功)"},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.item.overLap = c.overLap;
        const SmithyCost cost = IdentifyCost(c.item, c.vip);
        EXPECT_EQ(cost.money, c.fee);
        EXPECT_EQ(cost.text, c.text);
    }
}

TEST(ClothCost, MaterialNeedAndGoldByOperationAndLevel) {
    Bag_Base_VO item = Piece("Clothes", 3, 5);
    item.dc2 = 4;    // A = 4
    item.baseMc = 2; // P = 4 + 3 * 2 = 10
    struct Case {
        int operation, level;
        const char* material;
        int need;
        std::int64_t money;
        const char* text;
    } cases[] = {
        {4, 0, "兽皮", 5, 3000, "强化+1消耗 兽皮 5 金币 3000"},
        {5, 2, "银矿", 15, 4500, "强化+3消耗 银矿 15 金币 4500"},
        {5, 12, "强化勋章", 4, 1950000, "强化+13消耗 强化勋章 4 金币 1950000"},
        {4, 20, "强化勋章", 12, 6300000, "强化等级已满"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        item.strengthenLv = c.level;
        const SmithyCost cost = ClothCost(item, c.operation);
        EXPECT_EQ(cost.needName, c.material);
        EXPECT_EQ(cost.need, c.need);
        EXPECT_EQ(cost.money, c.money);
        EXPECT_EQ(cost.text, c.text);
    }
}

TEST(ClothRefusal, TheMaterialMustBeHeldStrictlyAboveTheNeed) {
    SmithyCost cost;
    cost.money = 100;
    cost.need = 5;
    cost.needName = "强化勋章";
    const auto holds = [](int held) { return [held](const std::string&, int n) { return held >= n; }; };
    EXPECT_EQ(ClothRefusal(cost, 4, 99, holds(100)), "金币不足");
    EXPECT_EQ(ClothRefusal(cost, 4, 100, holds(5)), "兽皮不足") << "clothes name hides even for medals";
    EXPECT_EQ(ClothRefusal(cost, 5, 100, holds(5)), "强化勋章不足");
    EXPECT_EQ(ClothRefusal(cost, 5, 100, holds(6)), "");
}

TEST_F(Draws, ClothRollsAndWhereAFailureLeavesTheLevel) {
    struct Case {
        int level;
        std::initializer_list<int> rolls;
        ClothOutcome outcome;
        int after;  // the level after a failure
        const char* toast;
    } cases[] = {
        {4, {99}, ClothOutcome::Success, 0, "强化成功,强化等级+1"},
        {9, {50, 30}, ClothOutcome::Failure, 8, "强化失败,强化等级-1"},
        {14, {90, 40}, ClothOutcome::Failure, 10, "强化失败,强化等级清空"},
        {10, {25, 30}, ClothOutcome::NoEffect, 0, "强化无效"},
        {10, {21, 20}, ClothOutcome::Failure, 10, "强化失败,强化等级清空"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        source->Ints(c.rolls);
        const ClothOutcome outcome = RollCloth(c.level);
        EXPECT_TRUE(source->Exhausted());
        EXPECT_EQ(outcome, c.outcome);
        EXPECT_STREQ(ClothOutcomeText(outcome, c.level), c.toast);
        if (outcome == ClothOutcome::Failure) {
            EXPECT_EQ(LevelAfterClothFailure(c.level), c.after);
        }
    }
}

TEST(RefineCost, PriceByNameAndTheItemRefusals) {
    struct Case {
        const char* name;
        std::int64_t money;
        int need;
    } cases[] = {{"逍遥扇", 100000, 2}, {"封神剑", 200000, 3}, {"龍·戒", 300000, 4}, {"血祭之刃", 300000, 4}, {"木剑", 50000, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SmithyCost cost = RefineCost(Piece("Weapon", 4, 7, 0, c.name));
        EXPECT_EQ(cost.money, c.money);
        EXPECT_EQ(cost.need, c.need);
        EXPECT_EQ(cost.text, "元素神石 " + std::to_string(c.need) + " 金币 " + std::to_string(c.money) +
                                 "\n最高 +3%  龙镯龙戒血祭 +5%");
    }
    EXPECT_STREQ(RefineItemRefusal(Piece("shield", 9, 9)), "四格、龙珠、腰牌、时装不能洗炼");
    EXPECT_STREQ(RefineItemRefusal(Piece("Ring", 3, 6)), "装备品质不足");
    EXPECT_EQ(RefineItemRefusal(Piece("Ring", 4, 5)), nullptr);
}

TEST(ElementText, OneGreenLinePerValueThatIsSet) {
    Bag_Base_VO item;
    EXPECT_EQ(ElementText(item), "[元素属性]");
    item.addAttack = 2;
    item.addHealth = 5;
    EXPECT_EQ(ElementText(item),
              "[元素属性]\n<color=green>增加人物伤害 +2% </color>\n<color=green>人物体力增加 +5% </color>");
}

TEST_F(Draws, RefiningClearsAndGivesTwoToFiveDistinctValues) {
    const auto values = [](const Bag_Base_VO& b) {
        return std::array<int, 5>{b.baoji, b.addAttack, b.attackReduction, b.magicReduction, b.addHealth};
    };
    struct Case {
        const char* what;
        Bag_Base_VO item;
        std::initializer_list<int> rolls;
        std::array<int, 5> after;
    } cases[] = {
        // a=2 b=2 c=3, b redrawn up (a < 4) to 5; d, e; values; c differs already.
        {"grade 6 gets three", Piece("Ring", 4, 6), {2, 2, 3, 5, 1, 1, 3, 2, 1}, {0, 3, 1, 0, 2}},
        // a=4 b=4 c=1: b redrawn down (a >= 4) to 1; c redrawn past 4 and 1 to 3, then d from 1 to 5.
        {"grade 7 gets four", Piece("Ring", 4, 7), {4, 4, 1, 1, 1, 1, 2, 3, 4, 1, 3, 1, 5, 2},
         {3, 0, 1, 2, 2}},
        {"grade 5 tier 4 gets two", Piece("Ring", 4, 5), {1, 3, 1, 1, 1, 2, 3}, {2, 0, 3, 0, 0}},
        {"blood sacrifice gets all five up to 5", Piece("Ring", 4, 5, 0, "血祭戒"),
         {1, 2, 3, 4, 5, 5, 4, 3, 2, 1}, {5, 4, 3, 2, 1}},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.item.baoji = 3;
        c.item.magicReduction = 3;  // cleared before the draw
        source->Ints(c.rolls);
        Refine(c.item);
        EXPECT_TRUE(source->Exhausted());
        EXPECT_EQ(values(c.item), c.after);
    }
}

TEST_F(Draws, SynthesisChanceTextsAndPartners) {
    EXPECT_EQ(CharmText(0), "[已放入]幸运符*0\n成功率为15%");
    EXPECT_EQ(CharmText(10), "[已放入]幸运符*10\n成功率为35%");
    EXPECT_EQ(SynthesisCost(Piece("Weapon", 5, 6)).text,
              "需要两件同名装备 + 合成卷轴*1\n默认成功率15% 每放入<color=red>幸运符</color>*1 可增加2% ");
    EXPECT_EQ(SynthesisCost(Piece("Weapon", 5, 10)).text, "合成等级已满");
    source->Ints({34, 35, 14, 15});
    EXPECT_TRUE(RollSynthesis(10));
    EXPECT_FALSE(RollSynthesis(10));
    EXPECT_TRUE(RollSynthesis(0));
    EXPECT_FALSE(RollSynthesis(0));
    const Bag_Base_VO worn = Piece("Weapon", 5, 6, 0, "屠龙");
    EXPECT_TRUE(SynthesisPartner(worn, Piece("Weapon", 5, 6, 0, "别的名字"))) << "names do not matter";
    EXPECT_TRUE(SynthesisPartner(worn, Piece("Weapon", 7, 8)));
    EXPECT_FALSE(SynthesisPartner(worn, Piece("Weapon", 4, 6)));
    EXPECT_FALSE(SynthesisPartner(worn, Piece("Weapon", 5, 5)));
    EXPECT_FALSE(SynthesisPartner(worn, Piece("Clothes", 5, 6)));
}

}  // namespace
