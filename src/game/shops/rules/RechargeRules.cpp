/*
 * Computes and words what the recharge screen offers: credited amounts, the term of a card, and
 * the gifts, prices and privileges of the sponsor levels. The level functions are lookups in fixed
 * tables, where level n usually sits in row n - 1, and they check the level before indexing
 * because the tables do not. Results are returned as values, so booking, granting and storing are
 * left to the caller.
 */
#include "game/shops/rules/RechargeRules.h"

#include <cstdint>

#include "engine/DateTime.h"
#include "game/framework/ShowColor.h"

using MVC::ShowColor;

namespace shops::rules {

namespace {

struct GiftLine {
    const char* name;
    int count;
};
// The gifts as they go into the bag.
const std::vector<std::vector<GiftLine>>& Gifts() {
    // Row n - 1 belongs to level n. ShownGifts repeats the same items and counts in another order,
    // so a change here must be made there too, or the dialog would promise something else than the
    // bag receives. Both tables need a row for each level up to kLastSoldLevel.
    static const std::vector<std::vector<GiftLine>> gifts{
        {{"金条", 5}, {"超级经验球", 10}, {"九尾狐碎片", 20}},
        {{"金条", 10}, {"黑铁矿石", 100}, {"白虎碎片", 20}},
        {{"金条", 20}, {"祝福油", 100}, {"白虎碎片", 30}, {"传送碎片", 50}},
        {{"金条", 45}, {"超级经验球", 100}, {"玄武碎片", 50}},
        {{"金条", 45}, {"祝福油", 150}, {"护身碎片", 50}},
        {{"金条", 60}, {"书页", 200}, {"护身碎片", 50}, {"九尾狐碎片", 50}},
        {{"金条", 145}, {"书页", 500}, {"青龙碎片", 50}, {"白虎碎片", 50}, {"麻痹碎片", 50}},
    };
    return gifts;
}

// The gifts as the screen and the dialog list them.
const std::vector<std::vector<GiftLine>>& ShownGifts() {
    static const std::vector<std::vector<GiftLine>> gifts{
        {{"金条", 5}, {"超级经验球", 10}, {"九尾狐碎片", 20}},
        {{"黑铁矿石", 100}, {"金条", 10}, {"白虎碎片", 20}},
        {{"祝福油", 100}, {"金条", 20}, {"白虎碎片", 30}, {"传送碎片", 50}},
        {{"超级经验球", 100}, {"金条", 45}, {"玄武碎片", 50}},
        {{"祝福油", 150}, {"金条", 45}, {"护身碎片", 50}},
        {{"书页", 200}, {"金条", 60}, {"九尾狐碎片", 50}, {"护身碎片", 50}},
        {{"书页", 500}, {"金条", 145}, {"青龙碎片", 50}, {"白虎碎片", 50}, {"麻痹碎片", 50}},
    };
    return gifts;
}

const std::array<const char*, 7> kPrivileges{
    "\n战斗经验加成+10%,\n金币加成+20%\n每日可使用超级经验球数量+10\n物品掉落概率+5%",
    "\n战斗经验加成+20%,\n金币加成+30%\n每日可使用超级经验球数量+20\n物品掉落概率+10%",
    "\n战斗经验加成+30%,\n金币加成+40%\n每日可使用超级经验球数量+30\n物品掉落概率+15%\n世界boss战斗次数+1",
    "\n战斗经验加成+40%,\n金币加成+50%\n每日可使用超级经验球数量+40\n物品掉落概率+20%\n世界boss战斗次数+1\n背包数量+50%",
    "\n战斗经验加成+50%,\n金币加成+60%\n每日可使用超级经验球数量+50\n物品掉落概率+25%\n神环背包替换时无损伤魂龄",
    "\n战斗经验加成+70%,\n金币加成+80%\n每日可使用超级经验球数量+80\n物品掉落概率+30%\n商城购买数量+20%",
    "\n战斗经验加成+80%,\n金币加成+90%\n每日可使用超级经验球数量+120\n物品掉落概率+50%\n困魔境进入次数+1\n商城购买数量+50%\n后续版本增加功能自动覆盖",
};
// CurrentText uses this for level 4 in place of the table entry: it gives the boss attempts as a
// cumulative +2, where the table, shown as the next stage, says +1.
const char* const kCurrentFour =
    "\n战斗经验加成+40%,\n金币加成+50%\n每日可使用超级经验球数量+40\n物品掉落概率+20%\n世界boss战斗次数累积+2\n背包数量 + 50%";
const char* const kCurrentSeven =
    "\n战斗经验加成+80%,\n金币加成+90%\n每日可使用超级经验球数量+120\n物品掉落概率+50%\n每次困魔境进入次数+1\n后续版本增加功能自动覆盖";

// The dialog's extra lines: standing privileges of the level, named but not granted here.
const std::array<const char*, 7> kDialogExtras{
    "", "", "\n礼包 世界boss攻击次数 <color=yellow>+1</color>\n礼包 背包页数 <color=yellow>+1</color>",
    "\n赞助礼包 世界boss攻击次数累积 <color=yellow>+2</color>", "\n赞助礼包 <color=red>神环背包替换时无损伤魂龄</color>", "",
    "\n赞助礼包 <color=red>每次免费炼妖阁进入次数+1</color>"};

}  // namespace

float Credited(int value, int type) {
    if (type == 3) return static_cast<float>(value);
    // The rate rises with the size of a single recharge and applies to its whole value: 99 gives
    // 9900, 100 gives 11000 and 1000 gives 120000. Type 3 is credited one to one.
    const int rate = value >= 1000 ? 120 : value >= 100 ? 110 : 100;
    // The product is formed in 64 bits, since a large value times 120 would not fit an int.
    return static_cast<float>(static_cast<std::int64_t>(value) * rate);
}

std::string KindText(int type) {
    if (type == 1) return "线下充值";
    if (type == 2) return "线上充值";
    return "坊市充值";
}

std::string ExtendedCard(const std::string& stored, bool running, const std::string& now, int months) {
    // The stored form is "start+months", split at the first plus. A running card keeps its start
    // and gains months: "S+1" extended by 3 becomes "S+4". A card that has ended, or whose start
    // does not parse, begins anew at now.
    const std::size_t plus = stored.find('+');
    if (!running || plus == std::string::npos || !engine::DateTime::Parse(stored.substr(0, plus))) {
        return now + "+" + std::to_string(months);
    }
    int held = 0;
    try {
        // std::stoi throws when no number follows the plus or it exceeds an int; the card then
        // also restarts at now, and its old months are dropped.
        held = std::stoi(stored.substr(plus + 1));
    } catch (const std::exception&) {
        return now + "+" + std::to_string(months);
    }
    return stored.substr(0, plus) + "+" + std::to_string(held + months);
}

std::vector<std::pair<std::string, int>> EquityGift(int level) {
    std::vector<std::pair<std::string, int>> out;
    if (level < 1 || level > kLastSoldLevel) return out;
    for (const GiftLine& g : Gifts()[static_cast<std::size_t>(level - 1)]) out.emplace_back(g.name, g.count);
    return out;
}

std::optional<std::pair<std::string, std::string>> EquityDialog(int level) {
    if (level < 1 || level > kLastSoldLevel) return std::nullopt;
    // The wording changes at level 4, and the title below differs for level 1 alone.
    const std::string word = level >= 4 ? "赞助礼包 " : "礼包 ";
    std::string text;
    for (const GiftLine& g : ShownGifts()[static_cast<std::size_t>(level - 1)]) {
        text += "\n" + word + g.name + " " + ShowColor::Yellow(std::to_string(g.count));
    }
    // The extras come from their own table and are not part of EquityGift; levels without any add
    // an empty string.
    text += kDialogExtras[static_cast<std::size_t>(level - 1)];
    return std::pair<std::string, std::string>{level == 1 ? "领取奖励" : "领取累充奖励", text};
}

std::int64_t LevelPrice(int level) {
    static const std::array<std::int64_t, 13> prices{0,      1200,   6000,    12800,     64800,     120000,   300000,
                                                     500000, 1000000, 999999999, 999999999, 999999999, 999999999};
    // Levels outside the table get price 0, the same as level 0, so a caller must check the level
    // before charging this amount.
    if (level < 0 || level >= static_cast<int>(prices.size())) return 0;
    return prices[static_cast<std::size_t>(level)];
}

// Shows the level after the current one, capped at 10: 3 gives 4, while 9 and above give 10.
int ShownLevel(int current) { return current + 1 >= 10 ? 10 : current + 1; }

std::string NeedText(int next) {
    if (next > kLastSoldLevel) return "Max";
    return "购买需要" + std::to_string(LevelPrice(next)) + "元宝";
}

std::string NextStageText(int current) {
    if (current < 0 || current >= kLastSoldLevel) return "Max";
    std::string text;
    // The current level serves directly as the index of the next one: at level 0, row 0 holds the
    // gifts of level 1. CurrentText subtracts 1 to reach the level already held.
    for (const GiftLine& g : ShownGifts()[static_cast<std::size_t>(current)]) {
        text += "\n礼包 " + std::string(g.name) + " " + ShowColor::Green(std::to_string(g.count));
    }
    return text + kPrivileges[static_cast<std::size_t>(current)];
}

std::string CurrentText(int current) {
    if (current <= 0) return "";
    // Tested before the table lookup, so levels above the last sold one show the same text and
    // never index past the table.
    if (current >= kLastSoldLevel) return kCurrentSeven;
    if (current == 4) return kCurrentFour;
    return kPrivileges[static_cast<std::size_t>(current - 1)];
}

std::string MonthCardText(int days) {
    // The daily yuanbao is written out as 100 here, while CardClaimText reads kCardDailyYuanbao; a
    // change to that constant needs this text changed as well.
    return "月卡剩余时间 " + ShowColor::Green(std::to_string(days)) + "\n月卡领取福利 \n每天领取 " + ShowColor::Green("100w") +
           " 金币\n每天领取 " + ShowColor::Green("100 ") +
           "元宝\n月卡功能福利 \n经验获取 + 10%\n获取金币加成 + 20%\n物品掉落概率 + 5%";
}

std::string BadgePath(int level) { return "Show/VIPIcon/Character_VIPIcon_" + std::to_string(level); }

std::string CardClaimText() {
    return "\n领取 " + ShowColor::Green(std::to_string(kCardDailyYuanbao)) + " 元宝\n领取 " + ShowColor::Green("100w") + " 金币";
}

std::string OfferLabel(int value) { return "充值 " + std::to_string(value) + "元"; }

}  // namespace shops::rules
