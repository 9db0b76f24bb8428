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
// The same with the item's catalogue entry already found (the last entry of its name; null for none),
// for completing a whole handbook from one name index.
Bag_Base_VO& MachiningBook(Bag_Base_VO& item, const StditemsVO* entry,
                           const std::vector<std::shared_ptr<BagSuitVO>>& suits);

// The levels text "name level;name level" into `levels`; the first level of a name wins. A part
// without a blank or with a level that is no number throws model::FormatError.
void ReadBookLevels(const std::string& text, model::OrderedMap<std::string, int>& levels);
// The levels text of `levels`: "name level" entries joined by ";", empty for none.
std::string BookLevelsText(const model::OrderedMap<std::string, int>& levels);
// The levels text of a new handbook: every name of every page at level 0, pages in order.
std::string NewBookLevels(const std::vector<std::vector<std::string>>& pages);

}  // namespace heroes::rules

class crtMaxHeroVO;
class data_books_vo;

// The handbook's bonuses and feeding.
namespace heroes::rules {

// The fed level of a count: 0 below 2, else the smallest n with 2^n at least the count.
int Info_Lv(int count);
// The row cell's text: "Lv.L(count/2^L)".
std::string BookLevelText(int count);
// The bonus of every stored copy (the summary kept as SumSave::crt_Books).
std::shared_ptr<crtMaxHeroVO> AncnSumBooks(const data_books_vo& books);
// The bonus of the stored copies of the named items (one set).
std::shared_ptr<crtMaxHeroVO> AncnBooks(const data_books_vo& books, const std::vector<std::string>& names);
// The bag pieces a set's row feeds: unlocked, quality 6 and up, named in the set.
std::vector<std::shared_ptr<Bag_Base_VO>> FeedCandidates(const std::vector<std::shared_ptr<Bag_Base_VO>>& bag,
                                                         const std::vector<std::string>& names);
inline constexpr int kFeedGold = 50000;
// Each candidate raises its name's count and lifts the stored copies of its name to its values.
void Feed(data_books_vo& books, const std::vector<std::shared_ptr<Bag_Base_VO>>& candidates);

}  // namespace heroes::rules
