#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

class db_achieve_VO;

// The achievement screen's decisions: the series names, a row's label, the reward text of a stage,
// whether the next stage may be claimed, the claim dialog, the detail text and the exchange offers.
namespace shops::rules {

// Series 1 to 5; empty for any other value.
std::string_view AchieveTypeName(int type);
inline constexpr int kAchieveTypes = 5;

// "<stage label> (points/need)" for the next stage, "<last label> (points/Max)" once all are claimed.
std::string AchieveRowLabel(const db_achieve_VO& achieve, int points, int claimed);

// One reward entry "kind a b" split; a missing part is empty.
struct AchieveReward {
    int kind = 0;
    std::string a, b;
};
AchieveReward SplitReward(const std::string& entry);

// The reward text of one entry ("金币 +5w"); empty for a kind or sub-code it does not know.
std::string AchieveRewardText(const std::string& entry);

enum class ClaimVerdict { Claim, Full, Short };
ClaimVerdict Claim(const db_achieve_VO& achieve, int points, int claimed);
// The toast of a refusal ("当前阶段已满", "未达到领取条件").
std::string_view ClaimRefusal(ClaimVerdict verdict);

// The claim dialog of stage `stage` (0-based) with its reward entry: kinds 1 to 4 name what is
// granted, the lasting bonuses their reward text.
std::string ClaimDialog(int stage, const std::string& entry);

// The detail text: series and name, the claimed stages in green, the next stage in yellow.
std::string AchieveDetailText(const db_achieve_VO& achieve, int points, int claimed);

// An offer of one item name: its qualities with their costs, in listed order.
struct AchieveOffer {
    std::string name;
    std::vector<std::pair<int, int>> costs;  // quality, cost
};
// "7/100 屠龙|8/300 屠龙": pieces without a blank or a "/" (or with a number that does not read)
// are skipped; qualities of one name gather under its first place.
std::vector<AchieveOffer> ParseOffers(const std::string& text);
// The button label: yellow "name(cost)" per quality.
std::string OfferLabel(const AchieveOffer& offer);
// The confirm dialog's text.
std::string OfferDialog(const AchieveOffer& offer);

// An exchange with `points`: the qualities bought in order (each affordable one is bought, an
// unaffordable one is skipped), the points left and how many were refused.
struct ExchangePlan {
    std::vector<int> bought;
    int pointsLeft = 0;
    int refused = 0;
};
ExchangePlan PlanExchange(const AchieveOffer& offer, int points);

} // namespace shops::rules
