/*
 * Checks that the analytics switches live in one shared object that starts with fixed defaults,
 * keeps changes between calls and gets its defaults back on Reset.
 */
#include "stand_in/Analytics.h"

#include <gtest/gtest.h>

using stand_in::Analytics;

namespace {

TEST(AnalyticsTest, StartsWithTheEngineDefaultsAndKeepsWhatStartUpSets) {
    Analytics::Reset();
    stand_in::AnalyticsSwitches& switches = Analytics::Switches();
    EXPECT_TRUE(switches.enabled);
    EXPECT_TRUE(switches.deviceStatsEnabled);
    EXPECT_TRUE(switches.initializeOnStartup);
    EXPECT_FALSE(switches.limitUserTracking);
    EXPECT_TRUE(switches.performanceReportingEnabled);

    switches.enabled = false;
    switches.performanceReportingEnabled = false;
    EXPECT_FALSE(Analytics::Switches().enabled);
    EXPECT_FALSE(Analytics::Switches().performanceReportingEnabled);
    // The same address shows that callers change the shared switches themselves and not a copy.
    EXPECT_EQ(&Analytics::Switches(), &switches);

    Analytics::Reset();
    EXPECT_TRUE(Analytics::Switches().enabled);
}

} // namespace
