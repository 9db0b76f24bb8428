/*
 * Holds one static set of switches; Reset overwrites it in place, so references stay valid.
 */
#include "stand_in/Analytics.h"

namespace stand_in {

AnalyticsSwitches& Analytics::Switches() {
    static AnalyticsSwitches switches;
    return switches;
}

void Analytics::Reset() { Switches() = AnalyticsSwitches{}; }

} // namespace stand_in
