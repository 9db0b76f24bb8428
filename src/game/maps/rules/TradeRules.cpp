/*
 * Computes the escort's payout, hazard damage, lane movement and hit tests and builds its texts,
 * keeping no state: percentage, position and time come from the caller.
 */
#include "game/maps/rules/TradeRules.h"

#include <algorithm>
#include <cmath>

namespace maps::rules {

int TradePayout(int stake, int percent) {
    // Multiplying in double avoids int overflow. A stake of 10000 at 250% pays 25000; at 50% the
    // 5000 is raised to 9800.
    const double value = static_cast<double>(stake) * percent / 100.0;
    return std::max(kTradeFloor, static_cast<int>(std::trunc(value)));
}

int HazardDamage(int kind) { return kind >= 1 && kind <= 5 ? kind : 0; }

std::string HazardName(int kind) {
    static const char* const kNames[] = {"山地", "流沙", "沼泽", "土匪", "强盗"};
    return kind >= 1 && kind <= 5 ? kNames[kind - 1] : std::string();
}

std::string HazardText(int kind) { return HazardName(kind) + "(伤害" + std::to_string(HazardDamage(kind)) + ")"; }

std::string CartText(int stake, int percent) {
    return "飙车\n总价" + std::to_string(stake) + "(" + std::to_string(percent) + "%)";
}

std::string TradeTimeText(int seconds) { return "剩余时间" + std::to_string(seconds) + "s"; }

std::string TradeStartToast() { return "押镖活动开始,扣除本金金钱" + std::to_string(kTradeStake); }

std::string TradeEndText(int payout) { return "本次押镖结束,获得金钱" + std::to_string(payout); }

std::string TradeRefundToast() { return "押镖已中断,退还本金" + std::to_string(kTradeStake); }

// The wrap is tested before the step, so a result may lie one step outside: with max 100, position
// 100 moves right to 120, and the next call restarts at 0 and returns 20.
float LaneStep(float position, float max, int direction) {
    if (position > max) position = 0;
    if (position < 0) position = max;
    return position + kLaneStep * static_cast<float>(direction);
}

bool HazardPassed(float cartY, float hazardY) { return hazardY > cartY; }

bool HazardHits(float cartX, float cartY, float hazardX, float hazardY) {
    return std::hypot(cartX - hazardX, cartY - hazardY) < kHitDistance;
}

}  // namespace maps::rules
