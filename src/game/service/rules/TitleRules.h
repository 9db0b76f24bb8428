#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/DateTime.h"

class TitleVO;

// What the title screen says about a title: the dialog text built from its bonuses.
namespace service::rules {

// The days a timed title has left at `now`: its days less the whole days since its start, at
// least 1. Empty when the start or the days cannot be read.
std::optional<int> DaysLeft(const std::string& start, const std::string& days, const engine::DateTime& now);

// The dialog text of a title. `heroClass` is the current hero's class (1 to 3); `daysLeft` is
// the remaining time of a timed title (empty: its own row was not found, so no expiry line);
// `accuracy` is the accuracy of a reincarnation title; `shapeCodes` the codes of the permanent
// titles with several bonuses.
std::string TitleDialogText(const TitleVO& title, int heroClass, std::optional<int> daysLeft, int accuracy,
                            const std::vector<int>& shapeCodes);

}  // namespace service::rules
