/*
 * Turns time away into idle kills, rolls the gold and experience they earn and builds the texts
 * that report them. Seconds capped by IdleSeconds are the input for the kill count and the double
 * price, and the kills then scale the roll. No state is kept here, but each roll advances the
 * shared engine::Random sequence.
 */
#include "game/maps/rules/HangPanelsRules.h"

#include <algorithm>
#include <fmt/format.h>

#include "engine/Random.h"
#include "game/battle/rules/DamageList.h"

namespace maps::rules {

int IdleSeconds(int elapsed, int vipLevel) {
    // Summed in 64 bits so a large VIP level cannot overflow. VIP 2 gives 21600 + 2 x 3600 = 28800
    // seconds.
    const std::int64_t cap = kIdleBaseSeconds + static_cast<std::int64_t>(kIdleSecondsPerVip) * std::max(0, vipLevel);
    return static_cast<int>(std::clamp<std::int64_t>(elapsed, 0, cap));
}

std::int64_t IdleKills(int seconds, int rate) {
    return static_cast<std::int64_t>(std::max(0, seconds)) * std::max(0, rate) / 300;
}

int DoublePrice(int seconds) { return std::max(kIdleMinPrice, seconds / 360); }

int RegionRace(int region) {
    // These three must be matched before the range test, which would return them unchanged.
    if (region == 10) return 13;
    if (region == 13) return 14;
    if (region == 14) return 10;
    if ((region >= 1 && region <= 16) || region == 77 || region == 88) return region;
    return 0;
}

IdleProfit RollIdleProfit(int region, std::int64_t kills, const std::vector<std::int64_t>& monsterExps,
                          int goldBonus, int expBonus) {
    IdleProfit profit;
    const int g = engine::Random::Range(region * 5, region * 10);
    // Each division truncates: 3 kills at g = 5 give 15 / 2 = 7, and a 10% bonus leaves 770 / 100
    // = 7.
    profit.gold = (kills * g / 2) * (goldBonus + 100) / 100;
    if (!monsterExps.empty()) {
        const int pick = engine::Random::Range(0, static_cast<int>(monsterExps.size()));
        profit.exp = (monsterExps[static_cast<std::size_t>(pick)] * kills / 2) * (expBonus + 100) / 100;
    }
    return profit;
}

std::string ClockText(int seconds) {
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

std::string IdleSummary(int region, int seconds, std::int64_t kills) {
    return "离线地图 : " + std::string(::MapListName(region)) + "\n离线时间 : " + ClockText(seconds) +
           "\n挂机数量 : " + std::to_string(kills) + "个";
}

std::string DoublePriceText(int price) { return "消耗 " + std::to_string(price) + " 元宝获取双倍收益"; }

std::string IdleResultText(std::int64_t exp, std::int64_t gold, std::size_t items, std::size_t equipment,
                           int filtered) {
    return "获取经验" + std::to_string(exp) + "\n获取金币" + std::to_string(gold) + "\n获取物品" +
           std::to_string(items) + "\n获取装备" + std::to_string(equipment) + "(过滤装备" + std::to_string(filtered) +
           ")";
}

}  // namespace maps::rules
