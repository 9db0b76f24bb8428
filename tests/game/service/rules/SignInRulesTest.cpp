// The daily sign-in's gates, streak, rewards and texts as tables of cases.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/model/SignInVO.h"
#include "game/service/rules/SignInRules.h"

namespace {

namespace signin = service::rules::signin;

TEST(SignInRules, TheGatesInTheirOrder) {
    struct Case {
        int span;
        bool doneHere;
        int hour;
        bool hall;
        std::string refusal;
    };
    const Case cases[] = {
        {2, false, 7, true, ""},
        {2, false, 21, true, ""},
        {2, false, 22, true, "签到时间为每天7点至22点"},
        {2, false, 6, true, "签到时间为每天7点至22点"},
        {1, false, 6, true, "签到时间为每天7点至22点"},  // the window is checked first
        {2, false, 23, false, ""},                     // the older screen has no window
        {1, false, 12, true, "已签到"},
        {5, true, 12, true, "已签到"},
        {0, false, 12, true, "获取网络时间失败,请重试"},   // no server time, or a clock set back
        {0, false, -1, true, "获取网络时间失败,请重试"},   // no hour without a server time
        {-1, false, 12, true, ""},                     // the first sign-in
    };
    for (const Case& c : cases) {
        EXPECT_EQ(signin::Refusal(c.span, c.doneHere, c.hour, c.hall), c.refusal)
            << "span " << c.span << " hour " << c.hour << " hall " << c.hall;
    }
}

TEST(SignInRules, TheRewardGrowsWithTheStreak) {
    struct Case {
        int streakBefore;
        std::int64_t gold;
        int draws;
    };
    const Case cases[] = {{0, 200000, 1}, {1, 300000, 1}, {3, 500000, 2}, {9, 1100000, 3}, {29, 3100000, 7}, {60, 3100000, 7}};
    for (const Case& c : cases) {
        const int day = signin::HallRewardDay(c.streakBefore);
        EXPECT_EQ(signin::Gold(day), c.gold) << c.streakBefore;
        EXPECT_EQ(signin::Draws(day), c.draws) << c.streakBefore;
    }
    // The older screen's reward day follows ReceiveDay and starts again after 30.
    EXPECT_EQ(signin::ScreenRewardDay(0), 1);
    EXPECT_EQ(signin::ScreenRewardDay(29), 30);
    EXPECT_EQ(signin::ScreenRewardDay(30), 1);
}

TEST(SignInRules, TheStreakContinuesBreaksOrStays) {
    struct Case {
        int streak, receive, span;
        bool wrap;
        int streakAfter, receiveAfter;
    };
    const Case cases[] = {
        {0, 0, -1, false, 0, 0},    // the first sign-in changes neither
        {4, 7, 2, false, 5, 8},     // the next day
        {4, 7, 3, false, 0, 8},     // a day missed
        {4, 30, 2, false, 5, 31},   // the hall only counts
        {4, 30, 2, true, 5, 1},     // the older screen starts again
    };
    for (const Case& c : cases) {
        SignInVO record;
        record.ConsecutiveDay = c.streak;
        record.ReceiveDay = c.receive;
        const auto after = signin::After(record, c.span, c.wrap);
        EXPECT_EQ(after.consecutiveDay, c.streakAfter) << c.span;
        EXPECT_EQ(after.receiveDay, c.receiveAfter) << c.span;
    }
}

TEST(SignInRules, MaterialsAreCountedPerNameInFirstPickOrder) {
    const std::vector<int> picks{3, 0, 3, 10};
    std::size_t next = 0;
    const auto drawn = signin::DrawMaterials(4, [&](int n) {
        EXPECT_EQ(n, 11);
        return picks[next++];
    });
    const std::vector<std::pair<std::string, int>> expected{{"龙珠残魂", 2}, {"转生神石", 1}, {"祝福油", 1}};
    EXPECT_EQ(drawn, expected);
    EXPECT_EQ(signin::MaterialLines(drawn), "获得龙珠残魂x2\n获得转生神石x1\n获得祝福油x1\n");
}

TEST(SignInRules, TextsAndPetExperience) {
    EXPECT_EQ(signin::Preview(3, 4), "目前已连续签到 3天\n\n金币奖励 500000\n随机奖励 *2");
    EXPECT_EQ(signin::DialogHead(0, 200000), "目前已连续签到 0天\n\n获得金币奖励 200000个\n");
    // The pet's gain uses the streak after the sign-in: 30 wraps to 1.
    EXPECT_EQ(signin::PetGain(30, false), 1);
    EXPECT_EQ(signin::PetGain(4, false), 5);
    EXPECT_EQ(signin::PetGain(4, true), 10);
    EXPECT_EQ(signin::PetLine("小白", 4, true), "\n宠物小白获得经验5神豪加成5\n");
    EXPECT_EQ(signin::PetLine("小白", 4, false), "\n宠物小白获得经验5\n");
}

}  // namespace
