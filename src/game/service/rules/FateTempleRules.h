#pragma once

#include <string>
#include <vector>

// The fate temple: the seat titles, the roll count that gives "命运之子" and the thrones' text.
namespace service::rules::fate {

inline constexpr float kFirstCheck = 5.0f;     // seconds to the first throne check
inline constexpr float kCheckPeriod = 300.0f;  // seconds between checks
inline constexpr int kChildRolls = 10;

// "命运一号", "命运二号", "命运三号" for seats 1-3 (any other seat: "命运一号").
std::string SeatTitle(int seat);
// The thrones' text with the holders of the first three seats ("" for a seat the list lacks).
std::string Text(const std::vector<std::string>& holders);

}  // namespace service::rules::fate
