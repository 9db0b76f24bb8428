#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/crafting/rules/SmithyOperations.h"
#include "game/crafting/rules/StrengthenRules.h"

class Bag_Base_VO;

// The screens that work on pieces in the bag: the older smithy (operations 1 to 5), the
// jewellery shop and the tailor. Their prices, texts, refusals and rolls; every draw goes through
// engine::Random.
namespace crafting::rules::bag {

// ---- the older smithy

// Weapon strengthening chance by level, up to its top of 20.
inline constexpr std::array<int, 20> kNeedSuccess{100, 100, 100, 100, 100, 90, 70, 60, 30, 20,
                                                  20,  20,  20,  20,  20,  20, 20, 20, 20, 20};
inline constexpr int kWeaponTopLevel = 20;
inline constexpr int kBlessTop = 6;  // a blessing from above this luck does nothing

// Whether operation `type` lists the bag piece.
bool Accepts(int type, const Bag_Base_VO& item);
// The operation's name and its hint, for the pane.
std::string OperationText(int type);
// The cost the pane shows for the selected piece; operations 3, 4 and 5 are the red smithy's.
SmithyCost Cost(int type, const Bag_Base_VO& item, int vipLevel);

enum class Outcome { Success, Failure, NoEffect };
// r in 0..99 against the chance; a miss draws r2 in chance..99: r > r2 fails, else nothing.
Outcome RollStep(int chance);
Outcome RollWeapon(int level);
// Clothes and jewellery: the chance of the clothes table.
Outcome RollClothes(int level);
// The toast of a strengthening step (weapons, clothes, jewellery alike).
const char* LevelOutcomeText(Outcome outcome, int levelBefore);
// The level after a step: one up; a failure loses one below 10 and falls back to 10 from there.
int LevelAfter(Outcome outcome, int level);
// A blessing: a miss whose second draw is at least r does nothing, else the luck falls by one.
Outcome RollBlessing(int luck);
const char* BlessingOutcomeText(Outcome outcome);

// The first refusal of a confirm against the player's gold and stacks, "" when it may go on.
// The smithy wants the material held at least `need` times; the shops strictly more.
template <class HasStack>
std::string Refusal(const SmithyCost& cost, std::int64_t gold, bool strictlyMore, HasStack hasStack) {
    if (gold < cost.money) return "金币不足";
    if (!cost.needName.empty() && !hasStack(cost.needName, strictlyMore ? cost.need + 1 : cost.need)) {
        return cost.needName + "不足";
    }
    return {};
}

// ---- the jewellery shop (rings, necklaces, bracelets) and the tailor (clothes, helmets, belts, shoes)

inline constexpr std::int64_t kShopMedalGoldCap = 8000000;
inline constexpr int kShopTopLevel = 15;  // "强化等级已满"; a confirm still raises from 14
bool JewelleryAccepts(const Bag_Base_VO& item);
bool TailorAccepts(const Bag_Base_VO& item);
// Operation 5's price (jewellery) or 4's (tailor) with the shops' gold cap and top level.
SmithyCost ShopCost(const Bag_Base_VO& item, bool jewellery);

}  // namespace crafting::rules::bag
