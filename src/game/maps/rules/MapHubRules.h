#pragma once

#include <optional>
#include <string>

class user_map_setting_state_vo;

// The map hub's texts and prices: the field-map rows and the stage entry.
namespace maps::rules {

// A field-map row: name, last refresh, what remains of each kind (quota mode: `elapsed` seconds
// already capped; free mode: kinds of five or more a refill, without limit) and the requirements.
std::string FieldMapRowText(const user_map_setting_state_vo& state, bool quota, int elapsed);

// The stage regions a stage number may name.
inline constexpr int kStageCount = 16;

// The stage number typed or carried by a stage button; empty for a text that is no number >= 1.
std::optional<int> StageNumber(const std::string& text);

// Gold a stage costs: (n - 1) x 500.
long long StageCost(int stage);

// The sixteen stage maps of the teleport list, by number (1 to 16); empty for any other.
std::string StageMapName(int stage);

// A stage map is open to teleport when it is among the first six or the best hero's level is
// above 10 + 2 x its number.
bool TeleportOpen(int stage, int bestLevel);

// The four-grid, pet and card maps of the hub: the dialog asking to open one, the gold the
// player must hold (none is taken) and the battle mode code it sets.
enum class SideMap { Four, Pet, Card };
struct SideMapEntry {
    const char* title;  // of the dialog, naming the map it opens
    const char* dialog;
    int gold;
    int mode;
};
const SideMapEntry& SideMapOf(SideMap map);
// The refusal of a side map, in the order it is checked: the title "风暴之力", then the gold.
std::optional<std::string> SideMapRefusal(bool ownsStorm, long long gold, SideMap map);

// A return-to-battle button: "当前无战斗" while no mode is set.
std::optional<std::string> ReturnRefusal(int loadScene);

}  // namespace maps::rules
