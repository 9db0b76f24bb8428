#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class SignInVO;

// The daily sign-in, shared by the service hall's page "qd" and the sign-in screen `Settings`:
// the gates, the streak, the gold and the random materials of a sign-in, and the texts.
namespace service::rules::signin {

// The materials a sign-in draws from, each equally likely.
inline constexpr std::array<std::string_view, 11> kRewardMaterials{
    "转生神石", "黑铁矿石", "元素神石", "龙珠残魂", "盾牌碎片", "斗笠碎片",
    "玫瑰花瓣", "战鼓碎片", "技能碎片", "强化石", "祝福油"};
// The reward day runs from 1 to this and starts again.
inline constexpr int kLastRewardDay = 30;

// The hall signs in from 07:00 up to 21:59 of the server's clock.
bool InHallHours(int hour);

// Why a sign-in is refused, or "" when it may go ahead. `span` is the day count of the last
// sign-in against the server's time (GameControllers::SettlementTransport(time, 2)): 0 without a
// server time or when the stored date is not before it (a clock set back), -1 before the first
// sign-in, 1 on the same day, 2 the next day. `doneHere`: this page or screen signed in already in
// this run of the game. `hour` is the server's hour; `hallHours` applies the hall's window.
std::string Refusal(int span, bool doneHere, int hour, bool hallHours);

// The reward day of the next sign-in: min(day + 1, 30) for the hall (day = the streak), the
// older screen's day + 1 starting again at 1 after 30 (day = ReceiveDay).
int HallRewardDay(int consecutiveDay);
int ScreenRewardDay(int receiveDay);

std::int64_t Gold(int rewardDay);
int Draws(int rewardDay);

// The streak and the reward day after a sign-in of that span (the first sign-in, -1, changes
// neither). The hall's ReceiveDay only counts; the older screen's starts again after 30.
struct Streak {
    int consecutiveDay = 0;
    int receiveDay = 0;
};
Streak After(const SignInVO& record, int span, bool wrapReceiveDay);

// The random materials: `draws` picks of the eleven names, counted per name in first-pick order.
// `pick(n)` answers a whole number in [0, n).
template <class Pick>
std::vector<std::pair<std::string, int>> DrawMaterials(int draws, Pick&& pick) {
    std::vector<std::pair<std::string, int>> out;
    for (int i = 0; i < draws; ++i) {
        const std::string name(kRewardMaterials[static_cast<std::size_t>(pick(static_cast<int>(kRewardMaterials.size())))]);
        bool counted = false;
        for (auto& [have, count] : out) {
            if (have == name) {
                ++count;
                counted = true;
            }
        }
        if (!counted) out.emplace_back(name, 1);
    }
    return out;
}

// "目前已连续签到 N天\n\n金币奖励 G\n随机奖励 *D": the preview of a reward day.
std::string Preview(int consecutiveDay, int rewardDay);
// The dialog's first lines, with the streak before the sign-in.
std::string DialogHead(int consecutiveDay, std::int64_t gold);
// "获得<name>x<count>\n" per material.
std::string MaterialLines(const std::vector<std::pair<std::string, int>>& materials);

// The experience every pet gains from the hall's sign-in, with the streak after it; big spenders
// ("第一神豪", "神豪限时") get 5 more.
int PetGain(int consecutiveDayAfter, bool bigSpender);
std::string PetLine(const std::string& petName, int consecutiveDayAfter, bool bigSpender);

// The hall page's fixed description.
std::string HallDescription();

}  // namespace service::rules::signin
