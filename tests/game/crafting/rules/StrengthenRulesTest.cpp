// The red smithy's prices, texts and rolls as tables of cases, the draws scripted.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Random.h"
#include "game/crafting/rules/NewBtnType.h"
#include "game/crafting/rules/StrengthenRules.h"
#include "game/model/Bag_Base_VO.h"

namespace {

using namespace crafting::rules;

// A piece whose attribute sum is `sum` (all of it in dc2).
Bag_Base_VO Piece(const std::string& kind, int level, int shape, int quality, int sum, int luck = 0) {
    Bag_Base_VO b;
    b.StdMode = kind;
    b.strengthenLv = level;
    b.Shape = shape;
    b.quality = quality;
    b.dc2 = sum;
    b.Anicount = luck;
    return b;
}

class ScriptedDraws : public testing::Test {
protected:
    void SetUp() override { engine::Random::SetSource(source); }
    void TearDown() override { engine::Random::SetSource(nullptr); }
    std::shared_ptr<engine::ScriptedRandomSource> source = std::make_shared<engine::ScriptedRandomSource>();
};

TEST(StrengthenCost, PricesMaterialsAndTexts) {
    struct Case {
        const char* what;
        Bag_Base_VO item;
        std::int64_t money;
        int need, boss;
        const char* text;
    } cases[] = {
        {"a tier-3 weapon at 0", Piece("Weapon", 0, 3, 2, 10), 5000, 6, 0, "强化+1消耗 黑铁矿石 6  金币 5000"},
        {"a ring at 4 needs its grade", Piece("Ring", 4, 1, 3, 10), 25000, 3, 0, "强化+5消耗 黑铁矿石 3  金币 25000"},
        {"a tier-5 grade-7 helmet needs 22 exploits", Piece("Helmet", 0, 5, 7, 10), 5000, 7, 22,
         "强化+1消耗 黑铁矿石 7 强化石 2 \\n 金币 5000 boss点 22"},
        {"level 9 takes one medal and 100 times the gold", Piece("Weapon", 9, 1, 1, 10), 5000000, 1, 0,
         "强化+10消耗 强化勋章 1  金币 5000000"},
        {"the medal price stops at 12000000", Piece("Weapon", 9, 11, 1, 1000), 12000000, 1, 0,
         "强化+10消耗 强化勋章 1 封神石 5 \\n 金币 12000000 boss点 0"},
        {"a sum beyond 32 bits stays exact", Piece("Weapon", 8, 1, 1, 2000000000), 9000000000000LL, 3, 0,
         "强化+9消耗 黑铁矿石 3  金币 9000000000000"},
    };
    for (const Case& c : cases) {
        const SmithyCost cost = StrengthenCost(c.item);
        std::string text = cost.text;
        for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at)) text.replace(at, 1, "\\n");
        EXPECT_EQ(cost.money, c.money) << c.what;
        EXPECT_EQ(cost.need, c.need) << c.what;
        EXPECT_EQ(cost.boss, c.boss) << c.what;
        EXPECT_EQ(text, c.text) << c.what;
    }
}

TEST(StrengthenCost, RefusalsInTheirOrder) {
    const Bag_Base_VO helmet = Piece("Helmet", 0, 5, 7, 10);
    const SmithyCost cost = StrengthenCost(helmet);
    const auto all = [](const std::string&, int) { return true; };
    EXPECT_EQ(StrengthenRefusal(cost, helmet, 4999, 0, all), "金币不足");
    EXPECT_EQ(StrengthenRefusal(cost, helmet, 5000, 21, all), "boss点不足");
    EXPECT_EQ(StrengthenRefusal(cost, helmet, 5000, 22, [](const std::string& n, int) { return n != "黑铁矿石"; }),
              "黑铁矿石不足");
    EXPECT_EQ(StrengthenRefusal(cost, helmet, 5000, 22, [](const std::string& n, int) { return n != "强化石"; }),
              "强化石不足");
    EXPECT_EQ(StrengthenRefusal(cost, helmet, 5000, 22, all), "");
}

TEST_F(ScriptedDraws, StrengthenRollsByLevel) {
    struct Case {
        int level;
        std::initializer_list<int> draws;
        StrengthenOutcome outcome;
    } cases[] = {
        {0, {99}, StrengthenOutcome::Success},        {4, {99}, StrengthenOutcome::Success},
        {5, {89}, StrengthenOutcome::Success},        {5, {95, 92}, StrengthenOutcome::Failure},
        {5, {95, 95}, StrengthenOutcome::NoEffect},   {9, {39}, StrengthenOutcome::Success},
        {9, {40, 40}, StrengthenOutcome::NoEffect},
    };
    for (const Case& c : cases) {
        source->Ints(c.draws);
        EXPECT_EQ(RollStrengthen(c.level), c.outcome) << "level " << c.level;
        EXPECT_TRUE(source->Exhausted());
    }
}

TEST_F(ScriptedDraws, BlessingCostsCapsAndRolls) {
    EXPECT_EQ(BlessCost(Piece("Weapon", 0, 1, 1, 0, 3)).text, "消耗 祝福油 1 金币 40000 元宝0\n祝福+4 成功率60%");
    EXPECT_EQ(BlessCost(Piece("Necklace", 0, 1, 1, 0, 1)).text, "消耗 祝福油 10 金币 20000 元宝10\n祝福+2 成功率20%");
    EXPECT_EQ(BlessCost(Piece("Weapon", 0, 1, 1, 0, 7)).text, "消耗 祝福油 1 金币 80000 元宝0\n当前幸运+7");

    const auto all = [](const std::string&, int) { return true; };
    const auto refusal = [&](const Bag_Base_VO& b) { return BlessRefusal(BlessCost(b), b, 1 << 30, 1 << 30, all); };
    EXPECT_EQ(refusal(Piece("Ring", 0, 1, 1, 0)), "只有武器和项链可以祝福");
    EXPECT_EQ(refusal(Piece("Weapon", 0, 1, 1, 0, 7)), "武器最大祝福 +7");
    EXPECT_EQ(refusal(Piece("Necklace", 0, 1, 1, 0, 2)), "项链最大祝福 +2");

    struct Case {
        const char* kind;
        int luck, points;
        std::initializer_list<int> draws;
        BlessOutcome outcome;
    } cases[] = {
        {"Weapon", 0, 0, {99}, BlessOutcome::Success},      {"Weapon", 3, 0, {59}, BlessOutcome::Success},
        {"Weapon", 3, 0, {99, 60}, BlessOutcome::NoEffect}, {"Necklace", 1, 0, {50, 30}, BlessOutcome::Curse},
        {"Necklace", 1, 0, {50, 60}, BlessOutcome::NoEffect}, {"Necklace", 0, 0, {50}, BlessOutcome::NoEffect},
        {"Necklace", 0, 1000, {99}, BlessOutcome::Jump},
    };
    for (const Case& c : cases) {
        source->Ints(c.draws);
        EXPECT_EQ(RollBless(Piece(c.kind, 0, 1, 1, 0, c.luck), c.points), c.outcome) << c.kind << " luck " << c.luck;
        EXPECT_TRUE(source->Exhausted());
    }
}

TEST(NewBtnType, TitlesAndWhichWornPiecesEachOperationLists) {
    EXPECT_EQ(EnumName(1), "强化装备");
    EXPECT_EQ(EnumName(8), "腰牌龙珠");
    EXPECT_EQ(OperationName(8), "龙珠腰牌");
    EXPECT_EQ(EnumName(11), "");
    const Bag_Base_VO ring = Piece("Ring", 0, 1, 1, 0);
    EXPECT_TRUE(Accepts(1, ring));
    EXPECT_FALSE(Accepts(2, ring));
    EXPECT_TRUE(Accepts(5, ring));
    EXPECT_FALSE(Accepts(1, Piece("fashion", 0, 1, 1, 0)));
    EXPECT_FALSE(Accepts(2, Piece("Weapon", 0, 1, 1, 0, 7)));
    Bag_Base_VO unidentified = Piece("Weapon", 0, 3, 1, 0);
    unidentified.overLap = 99;
    EXPECT_TRUE(Accepts(3, unidentified));
    EXPECT_TRUE(Accepts(6, Piece("Weapon", 0, 1, 7, 0)));
    EXPECT_FALSE(Accepts(6, Piece("Weapon", 0, 3, 6, 0)));
    EXPECT_TRUE(Accepts(10, Piece("Clothes", 0, 1, 6, 0)));
}

}  // namespace
