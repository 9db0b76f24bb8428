/*
 * Pins down the idle-income rules as plain table checks: which regions keep a record, what one
 * step makes of a stored rate and a kill count, and the line shown to the player. StepHang returns
 * the number together with the write it calls for, so the cases need no database.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/battle/rules/HangRules.h"
#include "game/model/Hang_VO.h"

namespace {

using namespace battle::rules;
using Write = HangStep::Write;

TEST(HangRules, OnlyTheSixteenRegionsKeepHangRecords) {
    for (int region : {1, 3, 16}) EXPECT_TRUE(KeepsHang(region)) << region;
    for (int region : {0, 17, 77, 88, 177, 178, 179, -1}) EXPECT_FALSE(KeepsHang(region)) << region;
}

TEST(HangRules, ARateOnlyGrowsAndIsHeldToAThousand) {
    struct Case {
        const char* what;
        std::optional<int> stored;
        int kills;
        Write write;
        int number;
        bool hasRate;
    };
    const Case cases[] = {
        {"no rate, 37 kills: made", std::nullopt, 37, Write::Create, 37, true},
        {"no rate, no kills: still collecting", std::nullopt, 0, Write::None, 0, false},
        {"no rate, 1200 kills: made at the cap", std::nullopt, 1200, Write::Create, 1000, true},
        {"rate 50, 37 kills: unchanged", 50, 37, Write::None, 50, true},
        {"rate 50, 50 kills: unchanged", 50, 50, Write::None, 50, true},
        {"rate 50, 1200 kills: raised to the cap", 50, 1200, Write::Update, 1000, true},
        {"stored 1500 counts as 0: 37 kills raise it", 1500, 37, Write::Update, 37, true},
        {"stored 1500, no kills: 0, nothing written", 1500, 0, Write::None, 0, true},
        {"negative kills count as none", 5, -3, Write::None, 5, true},
    };
    for (const Case& c : cases) {
        Hang_VO stored;
        if (c.stored) stored.number = *c.stored;
        // A null record means no rate yet, which differs from a stored rate that counts as 0: with
        // no kills the first leaves hasRate false, the second keeps it true.
        const HangStep step = StepHang(c.stored ? &stored : nullptr, c.kills);
        EXPECT_EQ(step.write, c.write) << c.what;
        EXPECT_EQ(step.number, c.number) << c.what;
        EXPECT_EQ(step.hasRate, c.hasRate) << c.what;
    }
}

TEST(HangRules, TheHangLineNamesTheRegionAndAFailedRecord) {
    EXPECT_EQ(HangLine(3, 37, false), "僵尸洞 离线收益 37/5分钟");
    EXPECT_EQ(HangLine(16, 1000, true), "火龙洞 离线收益 1000/5分钟<color=red>网络连接失败</color>");
    // Without a rate the collecting text stands alone: the failure flag adds no red suffix.
    EXPECT_EQ(HangLine(3, std::nullopt, true), "挂机数据采集中");
}

}  // namespace
