#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/crafting/rules/StrengthenRules.h"

class Bag_Base_VO;

// The arithmetic of the red smithy's identification (operation 3), clothes and jewellery
// strengthening (4 and 5), element refining (6) and equipment synthesis (10): prices, texts,
// refusals and rolls. Every draw goes through engine::Random, so tests script them.
namespace crafting::rules {

// ---- identification

// The pane's fee line; the fee and the rolls are the equipment popup's identification.
SmithyCost IdentifyCost(const Bag_Base_VO& item, int vipLevel);
// The percent chance that the hidden suit kind is revealed.
int RevealChance(const Bag_Base_VO& item);

// ---- clothes (operation 4) and jewellery (operation 5) strengthening

inline constexpr std::array<int, 15> needLuckySuccessCloth{100, 100, 100, 100, 100, 90, 70, 60,
                                                           30,  20,  20,  20,  20,  20,  20};
// The highest level a confirm still raises from.
inline constexpr int kClothTopLevel = 14;
// The attribute sum P the clothes and jewellery prices grow with.
std::int64_t ClothPriceSum(const Bag_Base_VO& item);
// The gold of a medal step is held to `goldCap`; from `topLevel` on the text says the top is reached.
SmithyCost ClothCost(const Bag_Base_VO& item, int operation, std::int64_t goldCap = 12000000, int topLevel = 20);

// The first refusal of a clothes or jewellery confirm, "" when it may go on. The material must be
// held strictly above the need; clothes name their shortage "兽皮不足" whatever the material.
template <class HasStack>
std::string ClothRefusal(const SmithyCost& cost, int operation, std::int64_t gold, HasStack hasStack) {
    if (gold < cost.money) return "金币不足";
    if (!hasStack(cost.needName, cost.need + 1)) return operation == 4 ? "兽皮不足" : cost.needName + "不足";
    return {};
}

enum class ClothOutcome { Success, Failure, NoEffect };
ClothOutcome RollCloth(int level);
// The level after a failure: from 10 up it falls back to 10, below it loses one.
int LevelAfterClothFailure(int level);
const char* ClothOutcomeText(ClothOutcome outcome, int levelBefore);

// ---- element refining (operation 6)

SmithyCost RefineCost(const Bag_Base_VO& item);
// "[元素属性]" and a green line per element value that is set.
std::string ElementText(const Bag_Base_VO& item);
// The refusals of the item itself: the special slots and fashion, then too low a grade.
const char* RefineItemRefusal(const Bag_Base_VO& item);
// Clears the five element values and draws new ones.
void Refine(Bag_Base_VO& item);

// ---- equipment synthesis (operation 10)

inline constexpr int kSynthesisGrade = 6;
inline constexpr int kMaxCharms = 10;
SmithyCost SynthesisCost(const Bag_Base_VO& item);
// The pane's line of the charms put in and the chance they give.
std::string CharmText(int charms);
int SynthesisChance(int charms);
// Whether a bag piece may be the second item for the worn piece.
bool SynthesisPartner(const Bag_Base_VO& worn, const Bag_Base_VO& candidate);
bool RollSynthesis(int charms);

}  // namespace crafting::rules
