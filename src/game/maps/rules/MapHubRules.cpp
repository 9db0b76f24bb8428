/*
 * Builds the texts, prices and refusals of the map hub from the values passed in, keeping no state
 * between calls and changing nothing of the player's. The field-map row takes its quota arithmetic
 * from Earned, so its remainders follow the same count as the spawn choice of ObtainState. The
 * other functions are independent lookups and checks; an empty optional from a refusal means the
 * action may go on.
 */
#include "game/maps/rules/MapHubRules.h"

#include <charconv>

#include "game/maps/rules/MapQuota.h"
#include "game/model/user_map_setting_state_vo.h"

namespace maps::rules {

// The name list sets the lines; a shorter parallel list reads as 0, but crt_needs must hold at
// least three entries. With 10 per period, a period of 59, 130 seconds and 3 kills, two full
// periods leave 20 - 3 = 17.
std::string FieldMapRowText(const user_map_setting_state_vo& s, bool quota, int elapsed) {
    std::string text = s.map_name + "\n上次刷新 " + s.map_time;
    for (std::size_t i = 0; i < s.monster_names.size(); ++i) {
        const int numbers = i < s.monster_numbers.size() ? s.monster_numbers[i] : 0;
        if (quota) {
            const int period = i < s.monster_times.size() ? s.monster_times[i] : 0;
            const int killed = i < s.crt_numbers.size() ? s.crt_numbers[i] : 0;
            const int left = Earned(numbers, period, elapsed) - killed;
            text += "\n" + s.monster_names[i] + " 剩余 " + std::to_string(left) + " 刷新 " + std::to_string(period) + "s";
        } else if (numbers > 4) {
            text += "\n" + s.monster_names[i] + " 剩余 " + std::to_string(99999);
        }
    }
    if (!quota) text += "\n挂机模式无限刷怪";
    text += "\n 要求 " + std::to_string(s.crt_needs[1]) + "转 " + std::to_string(s.crt_needs[0]) + "级 " +
            std::to_string(s.crt_needs[2]) + "金币";
    return text;
}

// The parse must consume everything between the trimmed ends: " 12 " gives 12, while "12a", "+3"
// and a number too large for int give nothing. There is no upper limit, so 17 passes here.
std::optional<int> StageNumber(const std::string& text) {
    std::size_t b = text.find_first_not_of(" \t");
    std::size_t e = text.find_last_not_of(" \t");
    if (b == std::string::npos) return std::nullopt;
    int value = 0;
    const char* first = text.data() + b;
    const char* last = text.data() + e + 1;
    auto [end, ec] = std::from_chars(first, last, value);
    if (ec != std::errc{} || end != last || value < 1) return std::nullopt;
    return value;
}

long long StageCost(int stage) { return (static_cast<long long>(stage) - 1) * 500; }

std::string StageMapName(int stage) {
    static const char* const kNames[] = {"新手村", "骷髅洞",   "僵尸洞",   "沃犸神殿", "毒蛇山林", "土镇外",
                                         "蜈蚣洞", "猪洞",     "祖犸大殿", "尸魔枯井", "世外桃园", "酆魔矿区",
                                         "牛头魔洞", "赤月山岭", "魔龙岭",   "火龙洞"};
    return stage >= 1 && stage <= 16 ? kNames[stage - 1] : std::string();
}

// Stage 7 opens at level 25, since 10 + 2 x 7 = 24 must be exceeded.
bool TeleportOpen(int stage, int bestLevel) { return stage <= 6 || bestLevel > 10 + 2 * stage; }

const SideMapEntry& SideMapOf(SideMap map) {
    // Indexed by the enum's value, so the rows must keep the order Four, Pet, Card.
    static const SideMapEntry kEntries[] = {
        {"开启四格地图", "开启四格地图需要 风暴之力 + 1000金币 \n是否开启？", 1000, 177},
        {"开启宠物地图", "开启宠物地图需要 风暴之力 + 2000金币 \n是否开启？", 2000, 178},
        {"开启龙牌地图", "开启龙牌地图需要 风暴之力 + 3000金币 \n是否开启？", 3000, 179},
    };
    return kEntries[static_cast<int>(map)];
}

std::optional<std::string> SideMapRefusal(bool ownsStorm, long long gold, SideMap map) {
    if (!ownsStorm) return "请先开启风暴之力";
    if (gold < SideMapOf(map).gold) return "金币不足";
    return std::nullopt;
}

std::optional<std::string> ReturnRefusal(int loadScene) {
    if (loadScene <= 0) return "当前无战斗";
    return std::nullopt;
}

}  // namespace maps::rules
