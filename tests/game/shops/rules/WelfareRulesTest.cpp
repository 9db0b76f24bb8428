// The welfare hub's decisions as tables: which seven-day and three-day claims the server date
// allows, in which order the refusals come, and the vitality stages.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/DateTime.h"
#include "game/shops/rules/WelfareRules.h"

namespace {

using namespace shops::rules;
using engine::DateTime;

// The result lands in an optional, so one Case field can hold either a parsed server date or
// std::nullopt for a missing one.
std::optional<DateTime> At(const char* text) { return DateTime::Parse(text); }

// The rows pin calendar dates, not elapsed hours: a claim at 23:59:59 allows the next one a second
// later at 00:00:00, while 00:00:01 to 23:59:59 of one date still gives AlreadyToday.
TEST(WelfareRules, SevenDayClaimsCountServerDatesInOrder) {
    struct Case {
        // Number of days already taken; the day that can be granted is claimed + 1. With 2 taken
        // day 3 is granted, with 1 taken day 3 is OutOfOrder.
        int claimed;
        const char* last;
        std::optional<DateTime> now;
        int day;
        DayClaim expected;
    };
    // The month and year rows guard against comparing the day number alone: from 2026-11-30 to
    // 2026-12-01 it falls from 30 to 1, yet the claim is granted. A last claim dated after the
    // server date is refused as AlreadyToday.
    const Case cases[] = {
        {0, "", At("2026-12-27 10:00:00"), 1, DayClaim::Granted},
        {0, "", At("2026-12-27 10:00:00"), 3, DayClaim::OutOfOrder},
        {0, "", std::nullopt, 1, DayClaim::NoServerTime},
        {1, "2026-12-27 00:00:01", At("2026-12-27 23:59:59"), 2, DayClaim::AlreadyToday},
        // the date refuses before the order
        {1, "2026-12-27 09:00:00", At("2026-12-27 10:00:00"), 5, DayClaim::AlreadyToday},
        {1, "2026-12-27 23:59:59", At("2026-12-28 00:00:00"), 2, DayClaim::Granted},
        {1, "2026-12-27 23:59:59", At("2026-12-28 00:00:00"), 3, DayClaim::OutOfOrder},
        {2, "2026-11-30 12:00:00", At("2026-12-01 08:00:00"), 3, DayClaim::Granted},   // next month
        {3, "2026-12-31 12:00:00", At("2027-01-01 08:00:00"), 4, DayClaim::Granted},   // next year
        {3, "2026-12-29 12:00:00", At("2026-12-28 08:00:00"), 4, DayClaim::AlreadyToday},  // claim in the future
        {6, "2026-12-20", At("2026-12-27 08:00:00"), 7, DayClaim::Granted},
        {7, "2026-12-20", At("2026-12-27 08:00:00"), 7, DayClaim::OutOfOrder},  // all seven taken
    };
    // EXPECT_EQ does not stop the loop, so the rows after a failing one still run; the streamed
    // inputs tell which row it was.
    for (const Case& c : cases)
        EXPECT_EQ(SevenDayClaim(c.claimed, c.last, c.now, c.day), c.expected) << c.claimed << " " << c.last << " day " << c.day;
}

// Stage 1 with a claim made earlier the same day shows the precedence: asking for day 3 gives
// OutOfOrder, asking for day 2 gives AlreadyToday. The seven-day rule answers AlreadyToday even
// for a day that is out of order.
TEST(WelfareRules, ThreeDayClaimsCheckTheOrderFirst) {
    struct Case {
        int stage;
        const char* last;
        std::optional<DateTime> now;
        int day;
        DayClaim expected;
    };
    const Case cases[] = {
        {0, "", At("2026-12-27 10:00:00"), 1, DayClaim::Granted},
        {0, "", At("2026-12-27 10:00:00"), 2, DayClaim::OutOfOrder},
        {1, "2026-12-27 09:00:00", At("2026-12-27 10:00:00"), 2, DayClaim::AlreadyToday},
        {1, "2026-12-27 09:00:00", At("2026-12-27 10:00:00"), 3, DayClaim::OutOfOrder},
        {1, "2026-11-27 09:00:00", At("2026-12-27 10:00:00"), 2, DayClaim::Granted},  // a month later, same day of month
        {2, "2026-12-27 09:00:00", At("2026-12-28 00:00:00"), 3, DayClaim::Granted},
        {3, "2026-12-20 09:00:00", At("2026-12-28 00:00:00"), 3, DayClaim::OutOfOrder},
        {1, "2026-12-20 09:00:00", std::nullopt, 2, DayClaim::NoServerTime},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ThreeDayClaim(c.stage, c.last, c.now, c.day), c.expected) << c.stage << " " << c.last << " day " << c.day;
    // Both refusal functions take the same DayClaim but word it differently, so mixing them up
    // fails here.
    EXPECT_EQ(ThreeDayRefusal(DayClaim::OutOfOrder), "请先领取前一天的奖励");
    EXPECT_EQ(ThreeDayRefusal(DayClaim::AlreadyToday), "今日已经领取");
    EXPECT_EQ(SevenDayRefusal(DayClaim::OutOfOrder), "请先完成前面的签到");
    EXPECT_EQ(SevenDayRefusal(DayClaim::AlreadyToday), "今天已经签到了");
}

TEST(WelfareRules, SevenDayRewardsAndTheTreasureByClass) {
    EXPECT_EQ(SevenDayRewardOf(1).gold, 50000);
    EXPECT_EQ(SevenDayRewardOf(1).expBalls, 5);
    EXPECT_EQ(SevenDayRewardOf(2).gemKind, 6);
    EXPECT_EQ(SevenDayRewardOf(6).gemKind, 8);
    EXPECT_TRUE(SevenDayRewardOf(4).soulRing);
    EXPECT_TRUE(SevenDayRewardOf(5).pet);
    EXPECT_TRUE(SevenDayRewardOf(7).treasure);
    EXPECT_EQ(SevenDayRewardOf(7).silver, 200);
    EXPECT_EQ(SevenDayTreasure(1), "焰痕石");
    EXPECT_EQ(SevenDayTreasure(2), "七彩结晶");
    EXPECT_EQ(SevenDayTreasure(3), "上古魔石");
}

TEST(WelfareRules, StagesNeedTheirVitalityAndComeInOrder) {
    struct Case {
        int vitality;
        int claimed;
        // Stage numbers start at 1; a stage is claimable when index is claimed + 1 and not above
        // reached. At vitality 100 stage 3 passes with 2 claimed but not with 0 claimed, although
        // five stages are reached.
        int index;
        // How many thresholds the vitality meets, the exact value included: 19 gives 0, 20 gives
        // 1.
        int reached;
        bool claimable;
    };
    const Case cases[] = {
        {19, 0, 1, 0, false}, {20, 0, 1, 1, true},  {20, 0, 2, 1, false}, {100, 0, 3, 5, false},
        {100, 2, 3, 5, true}, {100, 5, 5, 5, false}, {100, 4, 5, 5, true}, {60, 1, 1, 3, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StageReached(c.vitality, kDayStageVitality), c.reached) << c.vitality;
        EXPECT_EQ(StageClaimable(c.vitality, kDayStageVitality, c.claimed, c.index), c.claimable)
            << c.vitality << " " << c.claimed << " " << c.index;
    }
    EXPECT_EQ(StageReached(499, kWeekStageVitality), 4);
    // Week stage 4 adds the item "消费劵" while its toast names "消费券".
    const StageReward& week4 = WeekStageReward(4);
    // Fatal on purpose: element 0 is read next, so a list of another size has to end the test
    // first.
    ASSERT_EQ(week4.materials.size(), 1u);
    EXPECT_EQ(week4.materials[0].first, "消费劵");
    EXPECT_EQ(week4.materials[0].second, 18);
    EXPECT_NE(week4.toast.find("消费券*18"), std::string_view::npos);
    // Day stage 5 gives what its toast names: ten of each ore.
    for (const auto& [name, count] : DayStageReward(5).materials) {
        EXPECT_EQ(count, 10) << name;
        EXPECT_NE(DayStageReward(5).toast.find(std::string(name) + "*10"), std::string_view::npos) << name;
    }
    // The bar table is indexed by the count of stages reached, so entry 0 stands for none;
    // vitality 20 reaches one stage and reads entry 1.
    EXPECT_FLOAT_EQ(kStageBar[static_cast<std::size_t>(StageReached(20, kDayStageVitality))], 0.068f);
}

}  // namespace
