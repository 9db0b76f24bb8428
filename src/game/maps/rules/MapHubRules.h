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

}  // namespace maps::rules
