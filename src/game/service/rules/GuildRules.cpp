/*
 * Computes the guild page's numbers and texts. A typed amount goes through Units, DonationOf
 * prices it from a condition row, and DonationRefusal checks that price against the purse.
 * SkillBuff is the one function that writes to the guild; SkillText prints the bonuses it stored,
 * so it has to run before them.
 */
#include "game/service/rules/GuildRules.h"

#include <algorithm>
#include <charconv>

#include "game/model/Condition_VO.h"
#include "game/model/GHVO.h"
#include "game/model/mysdVO.h"

namespace service::rules::guild {

// The same figures stand as fixed text in TipText, so a change here needs one there too. Levels
// outside 1 to 7 give 0.
int ExpNeed(int level) {
    switch (level) {
    case 1: return 3000;
    case 2: return 10000;
    case 3: return 50000;
    case 4: return 200000;
    case 5: return 1000000;
    case 6: return 10000000;
    case 7: return 999999999;
    default: return 0;
    }
}

// Level 1 gives 10 and level 7 gives 40.
int SkillCap(int level) { return level >= 1 && level <= 7 ? 5 + 5 * level : 0; }

void SkillBuff(GHVO& guild, std::int64_t contribution, const std::vector<int>& m) {
    if (guild.lv >= 1 && guild.lv <= 7) {
        // One skill level per full 1000 of contribution, up to the cap: 12345 gives 12, which
        // guild level 1 cuts to 10 and level 2, with a cap of 15, leaves alone. The clamp works in
        // 64 bits, before the value is narrowed to int.
        guild.skillbuff = static_cast<int>(std::clamp<std::int64_t>(contribution / 1000, 0, SkillCap(guild.lv)));
    }
    // A multiplier the list lacks counts as 0, so its bonus becomes 0. The bonuses are recomputed
    // even when the skill level was kept.
    auto at = [&](std::size_t i) { return i < m.size() ? m[i] : 0; };
    guild.hp = guild.skillbuff * at(0);
    guild.hit = guild.skillbuff * at(1);
    guild.magicdef = guild.skillbuff * at(2);
    guild.def = guild.skillbuff * at(3);
    guild.magicattack = guild.skillbuff * at(4);
    guild.taoism = guild.skillbuff * at(5);
    guild.damage = guild.skillbuff * at(6);
}

// Every kind other than 1 is priced in silver, and DonationRefusal splits the kinds the same way.
// The 64-bit `units` widens the products: 1,000,000,000 units at 10,000 each would not fit an int.
Donation DonationOf(const Condition_VO& row, int kind, std::int64_t units) {
    if (kind == 1) return {units * row.money, units * row.stone};
    return {units * row.Silver, units * row.BossPoint};
}

std::string DonationRefusal(std::int64_t units, int kind, const Donation& d, std::int64_t gold, std::int64_t silver) {
    if (units < 0) return "请输入正整数";
    if (kind == 1 && gold < d.cost) return "金币不足";
    if (kind != 1 && silver < d.cost) return "元宝不足";
    return "";
}

std::optional<std::int64_t> Units(const std::string& typed) {
    std::int64_t v = 0;
    const char* end = typed.data() + typed.size();
    const auto [ptr, ec] = std::from_chars(typed.data(), end, v);
    // The whole text must be a number: "12a", a leading plus sign, an empty text and a value
    // beyond 64 bits all give nullopt. A negative such as -50 becomes -1 below, which
    // DonationRefusal then turns down.
    if (ec != std::errc() || ptr != end || typed.empty()) return std::nullopt;
    // Far more units than any purse holds are refused as unaffordable, never wrapped.
    return std::clamp<std::int64_t>(v, -1, 1'000'000'000);
}

// Places count from 1, so place 1 reads index 0. A null member is treated like an unfilled place.
std::string PlaceName(const std::vector<std::shared_ptr<mysdVO>>& members, int place) {
    if (place < 1 || place > 3) return "";
    if (static_cast<int>(members.size()) < place || !members[static_cast<std::size_t>(place - 1)]) return "虚位以待";
    return members[static_cast<std::size_t>(place - 1)]->name;
}

// A missing row prints zeros instead of stopping the page. The gold price is shown in units of
// 10,000: 50000 appears as "5w".
std::string TipText(const Condition_VO* rename, const Condition_VO* donate, const std::vector<std::shared_ptr<mysdVO>>& members) {
    const int fee = rename ? rename->Silver : 0;
    const int money = donate ? donate->money : 0;
    const int stone = donate ? donate->stone : 0;
    const int silver = donate ? donate->Silver : 0;
    const int bossPoint = donate ? donate->BossPoint : 0;
    return "每个区默认开放一个行会\n <color>允许个人给行名改名</color>\n 改名费用<color=red>" + std::to_string(fee) +
           "</color>元宝/次\n" + "       <color>行会功能 捐献 </color>\n  每<color=red>" + std::to_string(money / 10000) +
           "w</color>点金币可以获得" + std::to_string(stone) + "点行会经验\n" + "每<color=red>" + std::to_string(silver) +
           "</color>元宝可以获得" + std::to_string(bossPoint) + "点经验\n" +
           "2级 3000     3级 1w \n 4级 5w        5级 20w \n 6级100w      7级 1000w \n" +
           "<color> 行会等级影响技能树 </color> \n 1级行会最高10级技能树\n技能树 生命 魔法 物防 魔防 物伤 魔攻 道术\n"
           "每1000点行会经验可以提升1级，\n生命 魔法1级+500 \n 防御1级10点 \n 攻击 1级20点 \n 魔攻 道术 1级 + 10 \n"
           " 命中1级 + 1 \n行会贡献排行榜\n 前三可获得专属技能\n第一 " +
           PlaceName(members, 1) + " \n第二" + PlaceName(members, 2) + " \n第三" + PlaceName(members, 3);
}

std::string SkillText(const GHVO& g) {
    return "血量 +" + std::to_string(g.hp) + "  命中 +" + std::to_string(g.hit) + "\n魔防 +" + std::to_string(g.magicdef) +
           "  防御 +" + std::to_string(g.def) + "\n魔攻 +" + std::to_string(g.magicattack) + "  道术 +" +
           std::to_string(g.taoism) + "\n攻击 +" + std::to_string(g.damage);
}

std::string ExpText(const GHVO& g) {
    return "LV" + std::to_string(g.lv) + "  " + std::to_string(g.exp) + "/" + std::to_string(ExpNeed(g.lv));
}

std::string RankText(std::int64_t own, const std::vector<std::shared_ptr<mysdVO>>& members) {
    std::string text = "          <color>当前 自己 " + std::to_string(own) + "</color> \n";
    static const char* const kPlaces[] = {"\n第一 ", "\n第二 ", "\n第三 "};
    for (int place = 1; place <= 3; ++place) {
        // Short lists still give three lines; an unfilled place shows the placeholder with 0
        // points. For a filled one the points are read from the member's `attack` field.
        const bool filled = static_cast<int>(members.size()) >= place && members[static_cast<std::size_t>(place - 1)];
        const std::string name = filled ? members[static_cast<std::size_t>(place - 1)]->name : "虚位以待";
        const int points = filled ? members[static_cast<std::size_t>(place - 1)]->attack : 0;
        text += kPlaces[place - 1] + name + "  " + std::to_string(points) + " \n";
    }
    return text + "\n<color=red> 第一名奖励 开天斩LV3\n\n第二名奖励 开天斩LV2\n\n第三名奖励 开天斩LV1 </color> ";
}

}  // namespace service::rules::guild
