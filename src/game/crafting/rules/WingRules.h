#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

class HeroVO;
class WingVO;

// The wing screen's texts, the devour growth and the hero cycling of its select-hero button.
namespace crafting::rules {

inline constexpr int kWingValueCount = 12;  // element 0 unused, 1..8 shown, 9..11 only grown
inline constexpr int kWingShownCount = 8;

// The twelve values of `attributevalue`; a missing or unreadable element counts as 0.
std::vector<int> WingValues(const std::string& attributevalue);
// Devouring stops at 2000 for 生命 (element 1) and at 500 for every other element.
int WingCap(int element);
// The fixed bonus lines of a wing by its name; "" for a name without one.
std::string WingBonusText(const std::string& name);
// The screen's details text (the labels after "/" are the screen's own, not the caps).
std::string WingDetailText(const WingVO& wing);
// The devour page's text of the eating wing, ending in "当前属性".
std::string WingDevourBaseText(const WingVO& wing);
// The eating wing's values with the candidate's non-zero values in red as "(1-v)".
std::string WingCandidateText(const WingVO& shown, const WingVO& candidate);
// The eater's new `attributevalue`: each non-zero element v of the food adds a draw in [1, v)
// (1 when v is 1) to the same element, up to its cap.
std::string DevouredValues(const std::string& eater, const std::string& food);
// The refusal text of devouring `food` into `eater`, "" when it may go ahead: both wings must
// still be the player's and the food must be another, loose wing.
std::string DevourRefusal(const WingVO& eater, const WingVO& food, const std::vector<std::shared_ptr<WingVO>>& wings,
                          const std::string& playerUid);
// The select-hero button: the hero after `current` in the list, wrapping; the first hero when
// none has that id; nothing with fewer than two heroes.
std::optional<std::string> NextHeroId(const std::vector<std::shared_ptr<HeroVO>>& heroes, const std::string& current);
// Wearing `wing` on `heroId`: the other wings that hero wears, to be loosened.
std::vector<std::shared_ptr<WingVO>> WingsWornBy(const std::vector<std::shared_ptr<WingVO>>& wings,
                                                 const std::string& heroId, const WingVO* except);
bool WingIsHeld(const WingVO* wing, const std::vector<std::shared_ptr<WingVO>>& wings);

}  // namespace crafting::rules
