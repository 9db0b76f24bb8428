/*
 * Turns a stored sign-in record and a day span into a refusal, a reward and a new streak, keeping
 * no state of its own. Refusal has to come first, because After looks only at the span and does
 * not repeat that check. HallRewardDay or ScreenRewardDay turns a counter into a reward day, which
 * drives Gold and Draws; Preview calls those two itself, while DialogHead takes a finished amount.
 */
#include "game/service/rules/SignInRules.h"

#include "game/model/SignInVO.h"

namespace service::rules::signin {

bool InHallHours(int hour) { return hour >= 7 && hour < 22; }

std::string Refusal(int span, bool doneHere, int hour, bool hallHours) {
    // An hour below 0 is a server time not read: the day count says so below.
    if (hallHours && hour >= 0 && !InHallHours(hour)) return "签到时间为每天7点至22点";
    if (doneHere || span == 1) return "已签到";
    if (span == 0) return "获取网络时间失败,请重试";
    return "";
}

int HallRewardDay(int consecutiveDay) { return consecutiveDay + 1 > kLastRewardDay ? kLastRewardDay : consecutiveDay + 1; }

int ScreenRewardDay(int receiveDay) { return receiveDay + 1 > kLastRewardDay ? 1 : receiveDay + 1; }

std::int64_t Gold(int rewardDay) { return static_cast<std::int64_t>(rewardDay) * 100000 + 100000; }

// Integer division adds a draw every five days: days 1 to 3 give 1, day 4 gives 2 and day 30 gives
// 31 / 5 + 1 = 7.
int Draws(int rewardDay) { return (rewardDay + 1) / 5 + 1; }

Streak After(const SignInVO& record, int span, bool wrapReceiveDay) {
    Streak s{record.ConsecutiveDay, record.ReceiveDay};
    // Only spans of 2 and more move the counters; a span of 3 zeroes the streak but still advances
    // the reward day.
    if (span <= 1) return s;
    s.consecutiveDay = span == 2 ? record.ConsecutiveDay + 1 : 0;
    s.receiveDay = record.ReceiveDay + 1;
    if (wrapReceiveDay && s.receiveDay > kLastRewardDay) s.receiveDay = 1;
    return s;
}

std::string Preview(int consecutiveDay, int rewardDay) {
    return "目前已连续签到 " + std::to_string(consecutiveDay) + "天\n\n金币奖励 " + std::to_string(Gold(rewardDay)) +
           "\n随机奖励 *" + std::to_string(Draws(rewardDay));
}

std::string DialogHead(int consecutiveDay, std::int64_t gold) {
    return "目前已连续签到 " + std::to_string(consecutiveDay) + "天\n\n获得金币奖励 " + std::to_string(gold) + "个\n";
}

std::string MaterialLines(const std::vector<std::pair<std::string, int>>& materials) {
    std::string text;
    for (const auto& [name, count] : materials) text += "获得" + name + "x" + std::to_string(count) + "\n";
    return text;
}

// A streak of 29 gives 30 and a streak of 30 falls back to 1, before the bonus.
int PetGain(int consecutiveDayAfter, bool bigSpender) {
    return consecutiveDayAfter % kLastRewardDay + 1 + (bigSpender ? 5 : 0);
}

std::string PetLine(const std::string& petName, int consecutiveDayAfter, bool bigSpender) {
    return "\n宠物" + petName + "获得经验" + std::to_string(consecutiveDayAfter % kLastRewardDay + 1) +
           (bigSpender ? "神豪加成5" : "") + "\n";
}

std::string HallDescription() {
    return "获得以下<color=red>随机奖励\n+ 金币若干 </color>\n转生神石 黑铁矿石\n 元素神石 龙珠残魂\n 盾牌碎片 斗笠碎片\n"
           "玫瑰花瓣 战鼓碎片\n 技能碎片 强化石 祝福油\n\n<color=yellow>累签越多奖励越丰厚</color> ";
}

}  // namespace service::rules::signin
