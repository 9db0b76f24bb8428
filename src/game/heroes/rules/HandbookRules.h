#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/model/OrderedMap.h"

class BagSuitVO;
class Bag_Base_VO;
class StditemsVO;

// The equipment handbook's stored texts and the values of its items.
namespace heroes::rules {

// The kind, shape, price, look and reserved value of a catalogue entry, and its ten base values at
// 150 %, into `item`.
void TakeCatalogueValues(Bag_Base_VO& item, const StditemsVO& entry);

// Completes a handbook item stored by its own values from the item catalogue (base values at
// 150 %, then the quality factor), the three special rings (by their look and strengthening) and
// the player's suit records of the item's holder. Changes and returns `item`.
Bag_Base_VO& MachiningBook(Bag_Base_VO& item, const std::vector<std::shared_ptr<StditemsVO>>& catalogue,
                           const std::vector<std::shared_ptr<BagSuitVO>>& suits);

// The levels text "name level;name level" into `levels`; the first level of a name wins. A part
// without a blank or with a level that is no number throws model::FormatError.
void ReadBookLevels(const std::string& text, model::OrderedMap<std::string, int>& levels);
// The levels text of `levels`: "name level" entries joined by ";", empty for none.
std::string BookLevelsText(const model::OrderedMap<std::string, int>& levels);
// The levels text of a new handbook: every name of every page at level 0, pages in order.
std::string NewBookLevels(const std::vector<std::vector<std::string>>& pages);

}  // namespace heroes::rules
