#pragma once

#include <string>
#include <vector>

#include "game/crafting/rules/StrengthenRules.h"

class Bag_Base_VO;
class StditemsVO;

// The red smithy's fashion operation: the plain fashion's upgrade into one of the thirteen
// advanced fashions, the re-roll of an advanced fashion's two skill bonuses, and the synthesis
// of an advanced fashion the player does not hold yet.
namespace crafting::rules {

inline constexpr int kFashionCount = 13;
// The show name of advanced fashion `number` (1 to 13); "" outside.
std::string FashionName(int number);
// The number of an advanced fashion's show name; 0 for any other name.
int FashionNumber(const std::string& showName);

SmithyCost FashionCost(const Bag_Base_VO& item);
// "[时装属性]" and the red lines of the two skill bonuses; "" for the plain fashion.
std::string FashionBonusText(const Bag_Base_VO& item);
// The plain fashion becomes the advanced one: its catalogue fields, base attributes, no level
// and no element values.
void BecomeFashion(Bag_Base_VO& item, const StditemsVO& entry);
// A skill-bonus code in 1..30; the draws 9, 12, 14 and 15 become the cooldown codes 24, 27, 29, 30.
int DrawBonusCode();

// The synthesis: the fashion numbers not yet held. `held` lists the pieces of the warehouse, the
// bag and then the worn pieces counted (the selected one, or every worn fashion).
std::vector<int> SynthesisCandidates(const std::vector<const Bag_Base_VO*>& held);
// The dialog text of the synthesis costs, each line key*amount.
std::string FashionSynthesisText(const std::vector<std::pair<std::string, int>>& costs);

}  // namespace crafting::rules
