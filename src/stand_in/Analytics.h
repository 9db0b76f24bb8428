#pragma once

namespace stand_in {

// The engine's usage analytics and performance reporting. Nothing is collected or sent here; the
// switches exist so that start-up turns them off exactly as it does on the phone, and tests can
// see that it did. The defaults are the engine's: everything on, user tracking not limited.
struct AnalyticsSwitches {
    bool enabled = true;                      // usage analytics
    bool deviceStatsEnabled = true;           // device statistics
    bool initializeOnStartup = true;          // analytics initialised when the application starts
    bool limitUserTracking = false;           // the limit-user-tracking switch
    bool performanceReportingEnabled = true;  // performance reporting
};

class Analytics {
public:
    // The process-wide switches.
    static AnalyticsSwitches& Switches();
    // Back to the engine's defaults.
    static void Reset();
};

} // namespace stand_in
