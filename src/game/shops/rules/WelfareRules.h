#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/DateTime.h"

// The welfare hub's decisions: whether a day of the seven-day sign-in or of the three-day gift
// may be claimed now (days counted on the server's calendar date), the rewards of the seven
// days, and the vitality stages of the welfare tasks.
namespace shops::rules {

enum class DayClaim {
    Granted,
    NoServerTime,  // the server time has not been read: nothing is claimed on the device clock
    AlreadyToday,
    OutOfOrder,
};

// The seven-day sign-in: `claimed` days taken so far, the last claim's time text, `day` 1 to 7.
// A claim is refused while the server date is not later than the last claim's date (a last claim
// dated in the future refuses too), then when `day` is not the next one.
DayClaim SevenDayClaim(int claimed, std::string_view lastTime, std::optional<engine::DateTime> now, int day);
// The three-day gift: the order is checked first, then a claim on the last claim's date.
DayClaim ThreeDayClaim(int stage, std::string_view lastTime, std::optional<engine::DateTime> now, int day);
// The refusal's toast; empty for Granted.
std::string_view SevenDayRefusal(DayClaim claim);
std::string_view ThreeDayRefusal(DayClaim claim);

// The fixed reward of a seven-day day (1 to 7); the grants themselves are the screen's.
struct SevenDayReward {
    int gold = 0;
    int silver = 0;
    int expBalls = 0;   // "经验球"
    int gemKind = 0;    // one gem of this kind, 0 for none
    bool soulRing = false;
    bool pet = false;
    bool treasure = false;
    std::string_view toast;
};
const SevenDayReward& SevenDayRewardOf(int day);
// The level-4 treasure of day 7 for a hero class (1 to 3); another class gets the first.
std::string_view SevenDayTreasure(int heroClass);

// The fixed reward of a day or week stage (1 to 5): gold, silver, materials, then the big potions.
struct StageReward {
    int gold = 0;
    int silver = 0;
    std::vector<std::pair<std::string_view, int>> materials;
    int potions = 0;  // "超大瓶血药"
    std::string_view toast;
};
const StageReward& DayStageReward(int stage);
const StageReward& WeekStageReward(int stage);

// Welfare-task stages: vitality needed for stages 1 to 5.
inline constexpr std::array<int, 5> kDayStageVitality{20, 40, 60, 80, 100};
inline constexpr std::array<int, 5> kWeekStageVitality{100, 200, 300, 400, 500};
// The bar position by the stage reached, 0 to 5.
inline constexpr std::array<float, 6> kStageBar{0.0f, 0.068f, 0.28f, 0.496f, 0.713f, 1.0f};
// The stage (0 to 5) a vitality reaches.
int StageReached(int vitality, const std::array<int, 5>& thresholds);
// Stage `index` (1 to 5) may be claimed: reached, and the next after the `claimed` ones.
bool StageClaimable(int vitality, const std::array<int, 5>& thresholds, int claimed, int index);

}  // namespace shops::rules
