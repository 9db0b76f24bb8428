#pragma once

#include <optional>
#include <string>

class user_map_setting_state_vo;

// The map hub's texts and prices: the field-map rows and the stage entry.
namespace maps::rules {

// A field-map row: name, last refresh, what remains of each kind (quota mode: `elapsed` seconds
// already capped; free mode: kinds of five or more a refill, without limit) and the requirements.
std::string FieldMapRowText(const user_map_setting_state_vo& state, bool quota, int elapsed);

// The stage number typed or carried by a stage button; empty for a text that is no number >= 1.
std::optional<int> StageNumber(const std::string& text);

// Gold a stage costs: (n - 1) x 500.
long long StageCost(int stage);

// The sixteen stage maps of the teleport list, by number (1 to 16); empty for any other.
std::string StageMapName(int stage);

// A stage map is open to teleport when it is among the first six or the best hero's level is
// above 10 + 2 x its number.
bool TeleportOpen(int stage, int bestLevel);

}  // namespace maps::rules
