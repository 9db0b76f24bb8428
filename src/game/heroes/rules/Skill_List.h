#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// The fifteen class skills by number: 1 to 5 the warrior's, 6 to 10 the mage's, 11 to 15 the
// Taoist's. The names are the skills' show_name texts.
enum class Skill_List {
    基本剑术 = 1,
    野蛮冲撞 = 2,
    刺杀剑术 = 3,
    半月弯刀 = 4,
    烈火剑法 = 5,
    魔法盾 = 6,
    雷电术 = 7,
    地狱雷光 = 8,
    地狱火 = 9,
    冰咆哮 = 10,
    施毒术 = 11,
    治愈术 = 12,
    灵魂火符 = 13,
    神圣战甲术 = 14,
    召唤神兽 = 15,
};

// The show_name of skill number `number`; empty for a number outside 1 to 15, which names no skill.
constexpr std::string_view SkillListName(int number) {
    constexpr std::array<std::string_view, 15> names{
        "基本剑术", "野蛮冲撞", "刺杀剑术", "半月弯刀", "烈火剑法", "魔法盾",   "雷电术",   "地狱雷光",
        "地狱火",   "冰咆哮",   "施毒术",   "治愈术",   "灵魂火符", "神圣战甲术", "召唤神兽"};
    if (number < 1 || number > 15) return {};
    return names[static_cast<std::size_t>(number - 1)];
}
