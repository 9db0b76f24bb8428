#pragma once

#include <string>
#include <utility>
#include <vector>

class FestivalActivity_VO;

// The festival exchange shop: whether a festival runs, its dialog, the icon and cost text of an
// offer, and what an exchange of a typed count pays and grants.
namespace shops::rules {

// Festival value 1: no festival, the shop stays closed.
inline constexpr int kNoFestival = 1;

struct FestivalDialog {
    std::string title, text;
};
// The dialog of the opening: 中秋活动 (2) and 国庆活动 (3) with the festival's bonuses, any other
// running value the notice of the shop's closing.
FestivalDialog FestivalOpening(int festival);

// The offer's icon: the atlas folder and the picture name; an empty name for kinds without one.
struct FestivalIcon {
    std::string atlas, name;
};
FestivalIcon FestivalIconOf(const FestivalActivity_VO& offer);

// "兑换需求\n" + the costs as stored.
std::string FestivalNeedText(const FestivalActivity_VO& offer);

// The popup's cost line for the typed count; none when the text is no whole number or below 0.
// Kinds 1 and 2 show each cost times the count, the others their costs as stored.
bool FestivalCostText(const FestivalActivity_VO& offer, const std::string& typed, std::string& text);

// What an exchange does with the typed count.
struct FestivalExchange {
    enum class Outcome { Ignored, Refused, Exchange } outcome = Outcome::Ignored;
    std::string refusal;  // the toast of a refusal
    int count = 0;        // the exchanges made (1 for kinds above 4)
    bool countReset = false;  // the field goes back to "1"
    std::vector<std::pair<std::string, int>> costs;   // cost key and amount to take (positive)
    std::vector<std::pair<std::string, int>> grants;  // kind 1: item and number to give
    int gold = 0;  // kind 3
};
// A count that is no whole number above 0 changes nothing. Kinds 2 and 4 have no reward and are
// not exchanged ("该物品暂不兑换"); kinds outside 1 to 7 neither. A count whose costs or rewards
// do not fit the stored 32-bit numbers is refused ("兑换数量有误").
FestivalExchange PlanFestivalExchange(const FestivalActivity_VO& offer, const std::string& typed);

// "兑换 " + reward + " * " + count + " 成功".
std::string FestivalDoneText(const FestivalActivity_VO& offer, int count);
// The reward's first name (before "*"): the piece of kind 6, the title of kind 7.
std::string FestivalRewardName(const FestivalActivity_VO& offer);

}  // namespace shops::rules
