#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/crafting/rules/StrengthenRules.h"

class Bag_Base_VO;

// The red smithy's four special slots (operation 7: hat, shield, rose, war drum), dragon pearls
// and waist tags (operation 8): the stage chains, the prices and texts, and the refusals.
namespace crafting::rules {

// The 36 names of the special-item catalogue the smithy uses, in the order it enters them.
const std::vector<std::string>& SlotCatalogueNames();

// The fragment of a special slot's family: the last family name the item's name contains.
std::string SlotFragment(const std::string& name);
// The four fragment kinds a deified upgrade takes, in the order they are spent.
const std::vector<std::string>& DeifyFragments();
bool IsDeified(const std::string& name);
inline constexpr int kDeifyTopLevel = 70;
SmithyCost FourSlotCost(const Bag_Base_VO& item);
// The next stage of a four-slot name; "" when the name is in no chain or at its end.
std::string NextStage(const std::string& name);
// "封神装备相差5级以上" when a deified piece from level 20 is five or more levels ahead of another
// worn special slot of another kind; "" otherwise.
std::string DeifyGapRefusal(const Bag_Base_VO& item, const std::vector<const Bag_Base_VO*>& worn);
// The grade after one step of a pearl ("Dragon") or waist tag ("waist").
std::string NextGrade(const Bag_Base_VO& item);
SmithyCost PearlTagCost(const Bag_Base_VO& item);

}  // namespace crafting::rules
