#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "game/service/rules/ReincarnationRules.h"

class Condition_VO;

// The official-rank ladder: six ranks bought one after the other, each replacing the one below,
// then a final title held together with the top rank.
namespace service::rules {

inline constexpr int kTopRank = 6;   // "皇帝"
inline constexpr int kFinalStep = 7; // "龍的传人"

// The title of step 1 to 7; "" for any other number.
std::string RankTitle(int step);
// The step of a rank title, 0 for a name that is none of the ladder's.
int RankOf(const std::string& title);

// The status text after reaching step 1 to 7; `next` is the row of the title offered next (its
// gold price, and at step 6 its silver price). Empty halves for any other step.
StatusText GWStatus(int step, const Condition_VO& next);

// What the buy button does.
struct RankMove {
    enum Kind { Buy, Close, Ultimate } kind = Close;
    int step = 0;  // the step bought, for Buy
};
RankMove NextRank(const std::function<bool(const std::string&)>& owns);

// The first refusal of a rank row against the player's silver and gold (silver first), or ""
// when it may be paid. A silver price of 0 is never refused.
std::string RankRefusal(const Condition_VO& row, std::int64_t silver, std::int64_t gold);

}  // namespace service::rules
