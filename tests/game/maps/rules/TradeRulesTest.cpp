// The escort's arithmetic: payout with its floor, hazard damage and labels, the lane's wrap and
// the hit test.
#include <gtest/gtest.h>

#include <string>

#include "game/maps/rules/TradeRules.h"

namespace {

using namespace maps::rules;

// The payout is stake times percent over 100, held at 9800 or more for this stake. The rows close
// in on the edge: 98 gives exactly 9800, while 97 would give 9700 and is raised.
TEST(TradeRules, PayoutIsTheCartsValueWithAFloor) {
    const struct {
        int percent, payout;
    } cases[] = {
        {250, 25000}, {245, 24500},  // one 强盗 hit
        {299, 29900}, {180, 18000}, {99, 9900}, {98, 9800}, {97, 9800}, {0, 9800}, {-40, 9800},
    };
    for (const auto& c : cases) EXPECT_EQ(TradePayout(kTradeStake, c.percent), c.payout) << c.percent;
    EXPECT_EQ(TradePayout(10001, 150), 15001);  // 15001.5 is cut
}

// Kinds 0 and 6 lie just outside the known range: they do no damage, and their text keeps the
// number but has no name.
TEST(TradeRules, HazardsDamageByTheirKind) {
    const struct {
        int kind, damage;
        const char* text;
    } cases[] = {{1, 1, "山地(伤害1)"}, {2, 2, "流沙(伤害2)"}, {3, 3, "沼泽(伤害3)"},
                 {4, 4, "土匪(伤害4)"}, {5, 5, "强盗(伤害5)"}, {0, 0, "(伤害0)"}, {6, 0, "(伤害0)"}};
    for (const auto& c : cases) {
        EXPECT_EQ(HazardDamage(c.kind), c.damage) << c.kind;
        EXPECT_EQ(HazardText(c.kind), c.text) << c.kind;
    }
}

TEST(TradeRules, Texts) {
    EXPECT_EQ(CartText(10000, 250), "飙车\n总价10000(250%)");
    EXPECT_EQ(CartText(10000, -3), "飙车\n总价10000(-3%)");
    EXPECT_EQ(TradeTimeText(45), "剩余时间45s");
    EXPECT_EQ(TradeStartToast(), "押镖活动开始,扣除本金金钱10000");
    EXPECT_EQ(TradeEndText(9800), "本次押镖结束,获得金钱9800");
}

// The wrap looks at the position before the step and ignores the direction. 1020 is past 1000, so
// it restarts from 0 and gives 20 or -20; -20 restarts from 1000 and gives 980 or 1020. Exactly
// 1000 or 0 does not wrap yet.
TEST(TradeRules, TheLaneWrapsAtBothEnds) {
    const struct {
        float position, max;
        int direction;
        float next;
    } cases[] = {
        {500, 1000, 1, 520}, {500, 1000, -1, 480}, {1000, 1000, 1, 1020},  // at the end: not past it
        {1020, 1000, 1, 20}, {1020, 1000, -1, -20}, {-20, 1000, -1, 980},  {-20, 1000, 1, 1020}, {0, 1000, -1, -20},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(LaneStep(c.position, c.max, c.direction), c.next) << c.position << " " << c.direction;
    }
}

TEST(TradeRules, AHazardHitsWhenItPassesNearTheCart) {
    EXPECT_FALSE(HazardPassed(500, 480));  // still above the cart
    EXPECT_FALSE(HazardPassed(500, 500));
    EXPECT_TRUE(HazardPassed(500, 501));
    // The hit is a straight-line distance strictly below 35: (20, 28) is about 34.4 away and hits,
    // (25, 25) is about 35.4 away and misses, though both offsets are under 35.
    const struct {
        float dx, dy;
        bool hit;
    } cases[] = {{0, 1, true}, {34, 1, true}, {35, 0, false}, {20, 28, true}, {25, 25, false}, {-34, 3, true}};
    for (const auto& c : cases) EXPECT_EQ(HazardHits(300, 500, 300 + c.dx, 500 + c.dy), c.hit) << c.dx << "," << c.dy;
}

}  // namespace
