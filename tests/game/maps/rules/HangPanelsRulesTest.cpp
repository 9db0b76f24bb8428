/*
 * Checks idle earnings against results worked out by hand: time away is capped, turned into kills,
 * and the kills into gold and experience. The rules are called directly as free functions, and
 * each test builds its own inputs. The profit roll also draws random numbers, which a scripted
 * source supplies in a fixed order.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "game/maps/rules/ScriptedDraws.h"
#include "game/maps/rules/HangPanelsRules.h"

namespace {

using namespace maps::rules;

using mapstest::Scripted;

TEST(HangPanelsRules, TheTimeAwayIsCappedBySixHoursAndOneHourPerVipLevel) {
    struct Case {
        int elapsed;
        int vip;
        int seconds;
    };
    // The cap is 21600 + 3600 x VIP seconds: at VIP 3 that is 32400, so 100000 is cut and 30000
    // passes whole. A negative time counts as 0.
    const Case cases[] = {
        {100000, 0, 21600}, {21600, 0, 21600}, {3000, 0, 3000}, {100000, 3, 32400},
        {30000, 3, 30000},  {0, 5, 0},         {-1, 0, 0},      {2147483647, 10, 57600},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IdleSeconds(c.elapsed, c.vip), c.seconds) << c.elapsed << " s at VIP " << c.vip;
    }
    EXPECT_EQ(ClockText(21600), "06:00:00");
    EXPECT_EQ(ClockText(3725), "01:02:05");
}

TEST(HangPanelsRules, KillsAndThePriceOfTheDouble) {
    // Seconds times the second argument, divided by 300 and rounded down: 21600 x 150 / 300 =
    // 10800, but 299 x 1 / 300 = 0.
    EXPECT_EQ(IdleKills(21600, 150), 10800);
    EXPECT_EQ(2 * IdleKills(21600, 150), 21600);
    EXPECT_EQ(IdleKills(299, 1), 0);
    EXPECT_EQ(IdleKills(57600, 1000), 192000);
    EXPECT_EQ(IdleKills(0, 150), 0);
    // The price does not fall below 10, even for 0 seconds.
    EXPECT_EQ(DoublePrice(3000), 10);
    EXPECT_EQ(DoublePrice(21600), 60);
    EXPECT_EQ(DoublePrice(0), 10);
    EXPECT_EQ(DoublePriceText(60), "消耗 60 元宝获取双倍收益");
}

TEST(HangPanelsRules, RegionsEarnTheExperienceOfTheirRace) {
    // Regions 10, 13 and 14 map in a ring to 13, 14 and 10; the unknown 17 and 177 give 0.
    const std::pair<int, int> cases[] = {{1, 1}, {4, 4}, {10, 13}, {13, 14}, {14, 10}, {16, 16},
                                         {77, 77}, {88, 88}, {0, 0}, {17, 0}, {177, 0}};
    for (const auto& [region, race] : cases) EXPECT_EQ(RegionRace(region), race) << region;
}

TEST(HangPanelsRules, GoldAndExperienceOfTheKills) {
    struct Case {
        const char* what;
        int region;
        std::int64_t kills;
        std::vector<std::int64_t> exps;
        int goldBonus;
        int expBonus;
        // The gold factor first, then the index into exps.
        std::initializer_list<int> draws;
        std::int64_t gold;
        std::int64_t exp;
    };
    const Case cases[] = {
        // g = 23 of [20, 40); monster 1 (Exp 30): 10800 x 23 / 2 = 124200; 30 x 10800 / 2 = 162000.
        {"region 4, no bonus", 4, 10800, {20, 30, 40}, 0, 0, {23, 1}, 124200, 162000},
        // (10800 x 23 / 2) x 150 / 100 = 186300; (162000) x 300 / 100 = 486000.
        {"region 4 with bonuses", 4, 10800, {20, 30, 40}, 50, 200, {23, 1}, 186300, 486000},
        // odd products drop their fraction at every step: 7 x 5 / 2 = 17, 17 x 133 / 100 = 22.
        {"fractions dropped", 1, 7, {5}, 33, 0, {5, 0}, 22, 17},
        // 100000 kills x 159 / 2 = 7950000, x 300 / 100 = 23850000 (64-bit throughout).
        {"region 16, large count", 16, 100000, {1000000}, 200, 0, {159, 0}, 23850000, 50000000000},
        {"no monsters: gold only, no second draw", 3, 600, {}, 0, 0, {15}, 4500, 0},
        {"no kills: nothing", 2, 0, {9}, 0, 0, {10, 0}, 0, 0},
    };
    for (const Case& c : cases) {
        Scripted random(c.draws);
        const IdleProfit profit = RollIdleProfit(c.region, c.kills, c.exps, c.goldBonus, c.expBonus);
        EXPECT_EQ(profit.gold, c.gold) << c.what;
        EXPECT_EQ(profit.exp, c.exp) << c.what;
        // Fails if a draw is left over, so zero kills must still use up both.
        EXPECT_TRUE(random.random->Exhausted()) << c.what;
    }
}

TEST(HangPanelsRules, TheSummaryAndTheResultTexts) {
    EXPECT_EQ(IdleSummary(4, 21600, 10800), "离线地图 : 沃犸神殿\n离线时间 : 06:00:00\n挂机数量 : 10800个");
    // Experience is passed before gold.
    EXPECT_EQ(IdleResultText(162000, 124200, 0, 0, 0),
              "获取经验162000\n获取金币124200\n获取物品0\n获取装备0(过滤装备0)");
}

}  // namespace
