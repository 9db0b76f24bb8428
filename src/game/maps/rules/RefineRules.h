#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

class Animal_Ring_VO;

// Refining a worn soul ring (洗炼神环): the three cost modes and what one refine costs, the roll of
// a new extra-attribute list, and the ring's description before and after.
namespace maps::rules {

inline constexpr int kRefineMaterials = 1;  // "模式*材料"
inline constexpr int kRefineCharms = 2;     // "模式*神环符"
inline constexpr int kRefineYuanbao = 3;    // "模式*元宝"
inline constexpr int kRefineYuanbaoPrice = 30;

std::string RefineModeLabel(int mode);
int NextRefineMode(int mode);  // 1 -> 2 -> 3 -> 1

// The price of one refine. Gold is charged in the material and charm modes; the yuanbao mode
// charges yuanbao but still asks that the ring's age in gold is owned.
struct RefineCost {
    int gold = 0;        // charged
    int goldNeeded = 0;  // owned at least
    int yuanbao = 0;
    std::vector<std::pair<std::string, int>> materials;  // name, count, in the order shown
};
RefineCost RefineCostOf(int mode, const Animal_Ring_VO& ring);
// The cost line of the refining panel.
std::string RefineCostText(int mode, const RefineCost& cost);

// The first refusal of a refine, or "" when it may go on: "金币不足", a material's name followed by
// "不足" (`hasStack(name, n)`: some owned stack of that name holds n or more), "元宝不足".
std::string RefineRefusal(const RefineCost& cost, int gold, float yuanbao, int silver,
                          const std::function<bool(const std::string&, int)>& hasStack);

// The ring's strength in percent (属性发挥度): 150 at its level's maximum age exactly, otherwise
// age x 100 / max + 20 (20 for a level without a maximum).
int Effectiveness(const Animal_Ring_VO& ring);
// The age class 1 (十年魂环) to 6 (神级魂环) and its name.
int AgeClass(int age);
std::string AgeClassName(int age);

// How many entries a refine rolls: up to lv / 2 + 1, one more in 1 of 10 yuanbao refines.
int RollEntryCount(int lv, int mode);
// A new extra-attribute list: that many Addition::RandomAdditions entries joined by "+".
std::string RollAttributes(int lv, int mode);

// The texts of the ring's base value, ring value and extra attributes at its strength.
std::string OneValueText(const Animal_Ring_VO& ring);
std::string TwoValueText(const Animal_Ring_VO& ring);
std::string AttributesText(const std::string& attribute, int effectiveness);
// The comparison panel: the ring with its current list, or with the rolled one.
std::string RingDescription(const Animal_Ring_VO& ring, const std::string& attribute, bool current);

}  // namespace maps::rules
