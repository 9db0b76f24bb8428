/*
 * Gives the names, skills, page text and refusals of a class change, computed from the arguments
 * alone. Known guards the table lookups, so a type outside 1 to 3 yields empty results instead of
 * an index past the end.
 */
#include "game/service/rules/ClassChangeRules.h"

namespace service::rules {

namespace {

bool Known(int type) { return type >= 1 && type <= 3; }

// The fee lines stand out over the page's text size and still fit the page's box.
constexpr int kFeeSize = 30;

}  // namespace

std::string ClassName(int type) {
    static const std::array<const char*, 3> names{"战士", "法师", "道士"};
    return Known(type) ? names[static_cast<std::size_t>(type - 1)] : "";
}

std::string NumberOneTitle(int type) { return Known(type) ? "第一" + ClassName(type) : ""; }

std::array<std::string, kSkillsPerClass> ClassSkills(int type) {
    // Types count from 1 and rows from 0: type 2 reads row 1, which starts with "魔法盾". The order
    // inside a row is the skill's position, so it must not be shuffled.
    static const std::array<std::array<std::string, kSkillsPerClass>, 3> skills{{
        {"基本剑术", "野蛮冲撞", "刺杀剑术", "半月弯刀", "烈火剑法"},
        {"魔法盾", "雷电术", "地狱雷光", "地狱火", "冰咆哮"},
        {"施毒术", "治愈术", "灵魂火符", "神圣战甲术", "召唤神兽"},
    }};
    return Known(type) ? skills[static_cast<std::size_t>(type - 1)] : std::array<std::string, kSkillsPerClass>{};
}

std::string ZZText(int type, int fee) {
    if (!Known(type)) return {};
    return "当前职业 " + ClassName(type) + "\n\n" + "<size=" + std::to_string(kFeeSize) + "><color=red>转职收取手续费" + std::to_string(fee) +
           "金币\n同时会失去天下第一称号</color></size>";
}

std::string ClassChangeRefusal(int current, int chosen, std::int64_t gold, std::int64_t fee) {
    if (chosen == current) return "职业重复";
    // Gold equal to the fee is enough: 99 against a fee of 100 is refused, 100 passes.
    if (gold < fee) return "金币不足";
    return {};
}

}  // namespace service::rules
