#pragma once

#include <cstdint>
#include <functional>
#include <string>

class Condition_VO;

// The eight reincarnation stages: their titles, the status text of the page, which stage comes
// next and what stands in the way of reaching it.
namespace service::rules {

inline constexpr int kTopStage = 8;

// The title of stage 1 to 8 ("一次转生" .. "八次转生"); "" for any other number.
std::string StageTitle(int stage);
// The stage of a title name, 0 for a name that is no stage title.
int StageOf(const std::string& title);

struct StatusText {
    std::string one;  // the stage reached
    std::string two;  // what the next stage gives and needs
};
// The status text after reaching stage n (1 to 8); `next` is the row of stage n + 1 (unused at
// the top stage). Empty halves for any other n.
StatusText ZSStatus(int n, const Condition_VO& next);

// The stage the reincarnate button goes for: 1 without a stage title, else one above the first
// stage 1 to 7 owned; 0 when only the top stage is owned (or nothing can be reached).
int NextStage(const std::function<bool(const std::string&)>& owns);

// The first refusal of a stage row against the player's means, or "" when it may be paid; the
// amounts are compared in 64 bits. `stonesHeld` is the largest single stack of stones.
std::string StageRefusal(const Condition_VO& row, std::int64_t heroLevel, std::int64_t gold, std::int64_t exploits,
                         std::int64_t stonesHeld);

}  // namespace service::rules
