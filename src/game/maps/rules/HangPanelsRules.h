#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The arithmetic and texts of the idle-reward screen: the seconds away counted up to six hours
// plus one per VIP level, the kills at the region's hang rate, the price of the double reward and
// the gold and experience rolled for the kills.
namespace maps::rules {

inline constexpr int kIdleBaseSeconds = 21600;
inline constexpr int kIdleSecondsPerVip = 3600;
inline constexpr int kIdleMinPrice = 10;

// The seconds counted for `elapsed` seconds away at a VIP level: between 0 and the cap.
int IdleSeconds(int elapsed, int vipLevel);
// Kills for the counted seconds at a rate of `rate` kills per 300 s (whole kills).
std::int64_t IdleKills(int seconds, int rate);
// The yuanbao price of the double reward: seconds / 360, at least 10.
int DoublePrice(int seconds);
// The monster race whose experience the region's idle time earns; 0 for a code without one.
int RegionRace(int region);

// The gold and experience of `kills` idle kills in `region`: a draw g from region x 5 up to
// (not including) region x 10 gives (kills x g / 2) with the gold bonus, a monster drawn from
// `monsterExps` gives (its Exp x kills / 2) with the experience bonus. No monster, no experience
// (and no draw for it). Draws come from engine::Random, gold first.
struct IdleProfit {
    std::int64_t gold = 0;
    std::int64_t exp = 0;
};
IdleProfit RollIdleProfit(int region, std::int64_t kills, const std::vector<std::int64_t>& monsterExps,
                          int goldBonus, int expBonus);

// "hh:mm:ss" of a number of seconds.
std::string ClockText(int seconds);
// The summary: "离线地图 : 沃犸神殿", "离线时间 : 06:00:00", "挂机数量 : 10800个" on three lines.
std::string IdleSummary(int region, int seconds, std::int64_t kills);
inline constexpr const char* kNoIdleReward = "暂无离线收益";
// "消耗 60 元宝获取双倍收益".
std::string DoublePriceText(int price);
// The result dialog's text.
std::string IdleResultText(std::int64_t exp, std::int64_t gold, std::size_t items, std::size_t equipment,
                           int filtered);

}  // namespace maps::rules
