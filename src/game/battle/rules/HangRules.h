#pragma once

#include <optional>
#include <string>

class Hang_VO;

// The hang bookkeeping of the fights: every five minutes a fight in a region records how many
// monsters the heroes killed (the region's hang rate, which only grows) and starts the idle period
// there; the idle reward pays the time away from these two records.
namespace battle::rules {

inline constexpr double kHangPeriodSeconds = 300.0;
inline constexpr int kHangMaxKills = 1000;

// Whether fights in this mode keep hang records: the sixteen regions (the map battle's maps carry
// the same numbers); the world boss, the demon tower and the hub's special codes do not.
bool KeepsHang(int region);

// What one record does with the kills of its period.
struct HangStep {
    enum class Write { None, Update, Create };
    Write write = Write::None;
    int number = 0;          // the region's rate after the record
    bool hasRate = false;    // the region has a rate (stored or made now)
};

// `stored` is the region's rate record, or null. The kills are held to 1000; a stored rate above
// 1000 counts as 0; a period with more kills than the rate raises it; a region without a rate gets
// one from its first period with kills.
HangStep StepHang(const Hang_VO* stored, int kills);

// The hang line of a battle screen: "僵尸洞 离线收益 37/5分钟", followed by the red
// "网络连接失败" while the last idle-period record failed; "挂机数据采集中" while the region has
// no rate yet.
std::string HangLine(int region, std::optional<int> number, bool failed);

}  // namespace battle::rules
