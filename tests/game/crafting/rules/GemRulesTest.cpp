#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "game/crafting/rules/GemRules.h"
#include "game/model/Gem_VO.h"

namespace {

namespace gems = crafting::rules::gems;

std::shared_ptr<Gem_VO> Stone(const std::string& name, int exp, int index = 0) {
    auto g = std::make_shared<Gem_VO>();
    g->name = name;
    g->exp = exp;
    g->index = index;
    g->lv = 1;
    return g;
}

TEST(GemRules, TextsOfKindsSlotsAndBonuses) {
    struct Case {
        int type, lv;
        const char* bonus;
    } cases[] = {{1, 1, "生命 50"}, {1, 6, "生命 1600"}, {3, 2, "攻击 10"}, {7, 6, "魔防 160"},
                 {8, 2, "暴伤 20%"}, {9, 3, "命中 9%"},  {10, 5, "躲避 10%"}, {11, 1, ""}};
    for (const auto& c : cases) EXPECT_EQ(gems::BonusText(c.type, c.lv), c.bonus) << c.type << " " << c.lv;
    EXPECT_EQ(gems::KindName(10), "梨晶");
    EXPECT_EQ(gems::SlotName(3), "手镯（左）");
    EXPECT_EQ(gems::SlotName(12), "戒指(右)");
    EXPECT_EQ(gems::SlotName(13), "");
}

TEST(GemRules, CountsCostsAndRefusals) {
    struct Case {
        const char* typed;
        const char* refusal;
        int count;
    } cases[] = {{"", "请输入数量", 0}, {"x1", "请输入数字", 0}, {"-3", "请输入数字", 0},
                 {"99999999999", "请输入数字", 0}, {"+5", "", 5}, {"100", "", 100}};
    for (const auto& c : cases) {
        int count = 0;
        EXPECT_EQ(gems::CountRefusal(c.typed, count), c.refusal) << c.typed;
        EXPECT_EQ(count, c.count) << c.typed;
    }
    const auto random = gems::Cost(100, false);
    EXPECT_EQ(random.gold, 20000000);
    EXPECT_EQ(random.ore, 100);
    const auto sure = gems::Cost(1000, true);
    EXPECT_EQ(sure.gold, 5000000000LL) << "counted in 64 bits";
    EXPECT_EQ(gems::Refusal(sure, 4999999999LL, 20000), "金币不足");
    EXPECT_EQ(gems::Refusal(sure, 5000000000LL, 19999), "初矿不足");
    EXPECT_EQ(gems::Refusal(sure, 5000000000LL, 20000), "");
}

TEST(GemRules, MergingFeedingAndCutting) {
    auto held = Stone("白晶", 4);
    auto cut = Stone("白晶", 9, 3);  // a cut gem of the kind is no stack
    std::vector<std::shared_ptr<Gem_VO>> changed;
    const auto fresh = gems::Merge({Stone("白晶", 1), Stone("白晶", 1), Stone("白晶", 1), Stone("猫眼", 1), Stone("猫眼", 1)},
                                   {held, cut}, changed);
    EXPECT_EQ(held->exp, 7);
    EXPECT_EQ(cut->exp, 9);
    ASSERT_EQ(changed.size(), 1u);
    ASSERT_EQ(fresh.size(), 1u);
    EXPECT_EQ(fresh[0]->name, "猫眼");
    EXPECT_EQ(fresh[0]->exp, 2);

    struct Feed {
        int lv, exp, stones, lvAfter, expAfter, stonesAfter;
    } feeds[] = {{2, 10, 20, 3, 0, 5}, {2, 10, 5, 2, 15, 0}, {1, 0, 5, 2, 0, 0}, {5, 3000, 200, 6, 0, 75}};
    for (const auto& f : feeds) {
        Gem_VO gem;
        gem.lv = f.lv;
        gem.exp = f.exp;
        Gem_VO stack;
        stack.exp = f.stones;
        gems::Feed(gem, stack);
        EXPECT_EQ(gem.lv, f.lvAfter);
        EXPECT_EQ(gem.exp, f.expAfter);
        EXPECT_EQ(stack.exp, f.stonesAfter);
    }
    Gem_VO top;
    top.lv = 6;
    EXPECT_EQ(gems::ExpText(top), "∞");

    auto rolls = std::make_shared<engine::ScriptedRandomSource>();
    rolls->Ints({12, 0});
    engine::Random::SetSource(rolls);
    const auto gem = gems::Cut(*held);
    EXPECT_EQ(gem->index, 12);
    EXPECT_EQ(gem->pos, 3);
    EXPECT_EQ(gem->lv, 1);
    EXPECT_EQ(gem->name, "白晶");
}

}  // namespace
