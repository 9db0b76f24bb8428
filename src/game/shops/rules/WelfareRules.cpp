/*
 * Decides whether a sign-in or gift day may be claimed and which reward or refusal text goes with
 * it. The two claim functions turn the stored time text into a day number through DayOf, compare
 * it with the server's day and return a DayClaim, which the matching refusal function turns into a
 * toast. Reward lookups clamp their argument and return references into static tables, so the
 * references stay valid after the call. Nothing here records a claim: the caller passes in the
 * stored progress on each call.
 */
#include "game/shops/rules/WelfareRules.h"

namespace shops::rules {
namespace {

// The date of a stored claim time; none for an empty or unreadable text.
std::optional<std::int64_t> DayOf(std::string_view text) {
    if (text.empty()) return std::nullopt;
    const auto parsed = engine::DateTime::Parse(text);
    if (!parsed) return std::nullopt;
    return parsed->DayNumber();
}

}  // namespace

// The date is tested before the order, so with three days taken and the last one today, asking for
// day 6 gives AlreadyToday rather than OutOfOrder.
DayClaim SevenDayClaim(int claimed, std::string_view lastTime, std::optional<engine::DateTime> now, int day) {
    if (!now) return DayClaim::NoServerTime;
    // With no day taken yet, the stored time is ignored, so leftover text cannot block day 1.
    if (claimed > 0) {
        const auto last = DayOf(lastTime);
        // An empty or unreadable time sets no date limit; only the order test below remains.
        if (last && now->DayNumber() <= *last) return DayClaim::AlreadyToday;
    }
    if (day != claimed + 1) return DayClaim::OutOfOrder;
    return DayClaim::Granted;
}

// With stage 1 claimed today, day 1 gives OutOfOrder and day 2 gives AlreadyToday.
DayClaim ThreeDayClaim(int stage, std::string_view lastTime, std::optional<engine::DateTime> now, int day) {
    if (!now) return DayClaim::NoServerTime;
    if (day != stage + 1) return DayClaim::OutOfOrder;
    const auto last = DayOf(lastTime);
    if (last && now->DayNumber() <= *last) return DayClaim::AlreadyToday;
    return DayClaim::Granted;
}

std::string_view SevenDayRefusal(DayClaim claim) {
    switch (claim) {
        case DayClaim::Granted: return "";
        case DayClaim::NoServerTime: return "获取网络时间失败,请重试";
        case DayClaim::AlreadyToday: return "今天已经签到了";
        case DayClaim::OutOfOrder: return "请先完成前面的签到";
    }
    return "";
}

std::string_view ThreeDayRefusal(DayClaim claim) {
    switch (claim) {
        case DayClaim::Granted: return "";
        case DayClaim::NoServerTime: return "获取网络时间失败,请重试";
        case DayClaim::AlreadyToday: return "今日已经领取";
        case DayClaim::OutOfOrder: return "请先领取前一天的奖励";
    }
    return "";
}

const SevenDayReward& SevenDayRewardOf(int day) {
    static const std::array<SevenDayReward, 7> rewards{{
        {.gold = 50000, .expBalls = 5, .toast = "获得：\n经验球*5\t金币5W"},
        {.silver = 50, .gemKind = 6, .toast = "获得：\n碧玺宝石*1\t元宝*50"},
        {.gold = 200000, .expBalls = 10, .toast = "获得：\n经验球*10\t金币20W"},
        {.silver = 50, .soulRing = true, .toast = "获得：\n千年完美魂环 丑牛*1\n元宝*50"},
        {.gold = 500000, .pet = true, .toast = "获得：\n宠物：玄武*1\t金币50W"},
        {.silver = 100, .gemKind = 8, .toast = "获得：\n宝石：粉晶*1\t元宝*100"},
        {.silver = 200, .treasure = true, .toast = "获得：\n四阶秘宝*1 \t 元宝*200"},
    }};
    // Out-of-range days take the nearest row: 0 reads day 1 and 9 reads day 7.
    const int i = day < 1 ? 0 : day > 7 ? 6 : day - 1;
    return rewards[static_cast<std::size_t>(i)];
}

std::string_view SevenDayTreasure(int heroClass) {
    switch (heroClass) {
        case 2: return "七彩结晶";
        case 3: return "上古魔石";
        default: return "焰痕石";
    }
}

namespace {

const StageReward& Pick(const std::array<StageReward, 5>& table, int stage) {
    return table[static_cast<std::size_t>(stage < 1 ? 0 : stage > 5 ? 4 : stage - 1)];
}

}  // namespace

const StageReward& DayStageReward(int stage) {
    // Day stage 5 gives ten of each ore, as its toast names.
    static const std::array<StageReward, 5> table{{
        {5000, 0, {{"祝福水", 1}}, 3, "获得：\n祝福水*1\t金币*5K\t超大瓶血药*3"},
        {10000, 10, {{"祝福水", 2}}, 5, "获得：\n祝福水*2\t金币*1W\t超大瓶血药*5\t元宝*10"},
        {20000, 0, {{"祝福水", 3}}, 8, "获得：\n祝福水*3\t金币*2W\t超大瓶血药*8"},
        {30000, 0, {{"书页", 5}}, 15, "获得：\n书页*5\t金币*3W\t超大瓶血药*15"},
        {0, 15, {{"黑铁矿石", 10}, {"兽皮", 10}, {"银矿", 10}}, 20,
         "获得：\n元宝*15\t黑铁矿石*10\t兽皮*10\t银矿*10\t超大瓶血药*20"},
    }};
    return Pick(table, stage);
}

const StageReward& WeekStageReward(int stage) {
    // The item is "消费劵"; the toasts write "消费券".
    static const std::array<StageReward, 5> table{{
        {80000, 0, {{"消费劵", 2}}, 30, "获得：\n消费券*2\t金币*8W\t超大瓶血药*30"},
        {150000, 50, {}, 50, "获得：\n元宝*50\t金币*15W\t超大瓶血药*50"},
        {200000, 0, {{"书页", 20}}, 80, "获得：\n书页*20\t金币*20W\t超大瓶血药*80"},
        {300000, 0, {{"消费劵", 18}}, 120, "获得：\n消费券*18\t金币*30W\t超大瓶血药*120"},
        {500000, 100, {}, 160, "获得：\n元宝*100\t金币*50W\t超大瓶血药*160"},
    }};
    return Pick(table, stage);
}

// Counts the thresholds met, which equals the stage only while they ascend: vitality 65 against
// 20, 40, 60, 80, 100 meets three and gives 3.
int StageReached(int vitality, const std::array<int, 5>& thresholds) {
    int stage = 0;
    for (int need : thresholds)
        if (vitality >= need) ++stage;
    return stage;
}

// With vitality 65, the day thresholds and one stage claimed, index 2 passes; 3 is reached but not
// next, and 4 is not reached.
bool StageClaimable(int vitality, const std::array<int, 5>& thresholds, int claimed, int index) {
    return index >= 1 && index <= 5 && StageReached(vitality, thresholds) >= index && index == claimed + 1;
}

}  // namespace shops::rules
