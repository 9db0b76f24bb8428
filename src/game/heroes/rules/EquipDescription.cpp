/*
 * Text is built as groups of lines that EquipBase joins in display order, leaving out the heading
 * of a section that comes back empty. Nearly every line brings its own leading line break, so
 * groups can be appended without separators. Skill effects take two steps: a skill number becomes
 * a name, and the name finds the catalogue entry whose DefMaxPower supplies the figure. Fashion
 * pieces reuse some element fields as skill codes, so the kind of the piece decides how those
 * fields are read.
 */
#include "game/heroes/rules/EquipDescription.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/framework/ShowColor.h"
#include "game/heroes/rules/Skill_List.h"
#include "game/model/Bag_Base_VO.h"
#include "game/model/SkillVO.h"
#include "game/model/SumSave.h"

namespace Common {

namespace {

using MVC::ShowColor;

std::string Number(std::int64_t value) { return std::to_string(value); }

// A skill number by its name; a number that names no skill shows as itself.
std::string SkillName(int number) {
    const std::string_view name = SkillListName(number);
    return name.empty() ? Number(number) : std::string(name);
}

// Finds the first catalogue entry whose show name equals the name of skill `number`. The result is
// null while the catalogue is not loaded or when nothing matches, so callers must test it. The
// pointer is borrowed from the catalogue and must not outlive its entry.
const SkillVO* CatalogueSkill(int number) {
    if (!SumSave::AllDbSkills) return nullptr;
    const std::string name = SkillName(number);
    for (const auto& skill : *SumSave::AllDbSkills) {
        if (skill && skill->show_name == name) return skill.get();
    }
    return nullptr;
}

// The skill value of a class skill; a skill the catalogue lacks counts 0.
int SkillValue(int number) {
    const SkillVO* skill = CatalogueSkill(number);
    return skill ? skill->DefMaxPower : 0;
}

// These endings are glued straight onto a skill name, so each starts with its own blank.
const std::string kCdTenPercent = " 减少技能cd 10%";
const std::string kOneMoreSummon = " 增加召唤数量 1";

std::string Damage(int value) { return " 增加技能伤害 " + Number(value) + "%"; }

// One attribute as a pair of ends: `rolled` belongs to `base` and `rolled2` to `base2`. A piece of
// kind `kindWithoutBonus` shows no strengthening bonus on this line: weapons go without it on
// defence, clothes on attack.
struct AttributeLine {
    std::string_view label;
    int rolled;
    int rolled2;
    int base;
    int base2;
    std::string_view kindWithoutBonus;
    bool greenRolledPart;  // defence lines show the rolled part in green, attack lines in orange
};

// Gives an empty string when all four values are 0. The bonus is shown only for a strengthened
// piece with a nonzero second value, rolled or base.
std::string AttributeText(const Bag_Base_VO& item, const AttributeLine& line, int bonus) {
    std::string bonusText;
    if (item.strengthenLv > 0 && item.StdMode != line.kindWithoutBonus && (line.rolled2 != 0 || line.base2 != 0)) {
        bonusText = ShowColor::Yellow(" (+ " + Number(bonus) + ")");
    }
    std::string text(line.label);
    // A range reads from its lower end up, whichever end a roll landed on.
    const auto range = [](std::int64_t a, std::int64_t b) { return Number(std::min(a, b)) + " - " + Number(std::max(a, b)); };
    // Base 3 and 5 with rolls 2 and 1 give the total "5 - 6" followed by " (+1 - 2)". The base is
    // widened before the addition so that large values cannot overflow an int.
    if (line.rolled != 0 || line.rolled2 != 0) {
        const std::string total = range(static_cast<std::int64_t>(line.base) + line.rolled,
                                        static_cast<std::int64_t>(line.base2) + line.rolled2);
        const std::string rolled = " (+" + range(line.rolled, line.rolled2) + ")";
        return text + ShowColor::Green(total) + bonusText +
               (line.greenRolledPart ? ShowColor::Green(rolled) : ShowColor::Orange(rolled));
    }
    if (line.base != 0 || line.base2 != 0) return text + range(line.base, line.base2) + bonusText;
    return {};
}

// The first label has no line break because the text before it already ends with one; the other
// four start a new line themselves. One bonus is worked out for the piece and shared by all five
// lines.
std::string AttributeLines(const Bag_Base_VO& item) {
    const int bonus = EquipDescription::StrengthenBonus(item);
    const std::array<AttributeLine, 5> lines{{
        {"物理防御 ", item.ac, item.ac2, item.baseAc, item.baseAc2, "Weapon", true},
        {"\n魔法防御 ", item.mac, item.mac2, item.baseMac, item.baseMac2, "Weapon", true},
        {"\n物理攻击 ", item.dc, item.dc2, item.baseDc, item.baseDc2, "Clothes", false},
        {"\n魔法攻击 ", item.mc, item.mc2, item.baseMc, item.baseMc2, "Clothes", false},
        {"\n道术攻击 ", item.sc, item.sc2, item.baseSc, item.baseSc2, "Clothes", false},
    }};
    std::string text;
    for (const AttributeLine& line : lines) text += AttributeText(item, line, bonus);
    return text;
}

// Reads the five fields as plain percentages and skips zeros. That reading does not hold for
// fashion, where EquipBase treats baoji and attackReduction as skill codes.
std::string ElementLines(const Bag_Base_VO& item) {
    const std::array<std::pair<int, std::string_view>, 5> elements{{
        {item.baoji, "增加暴击几率 +"},
        {item.addAttack, "增加人物伤害 +"},
        {item.attackReduction, "减少物理伤害 +"},
        {item.magicReduction, "减少魔法伤害 +"},
        {item.addHealth, "人物体力增加 +"},
    }};
    std::string text;
    for (const auto& [value, label] : elements) {
        if (value != 0) text += "\n" + ShowColor::Green(std::string(label) + Number(value) + "% ");
    }
    return text;
}

// Effect codes 1 to 10 give one skill of each class, odd codes a shorter cooldown, even codes
// more damage; 11 to 13 give all five skills of the warrior, the mage or the Taoist.
std::string FashionEffects(int reserved) {
    std::string text = "\n" + ShowColor::Red("[高级时装特效]");
    if (reserved >= 1 && reserved <= 10) {
        // Codes 1 and 2 give tier 1, codes 9 and 10 tier 5. The tier picks the same place in each
        // class's block of five skills: code 4 gives tier 2 and so skills 2, 7 and 12, of which 2
        // and 7 show damage and 12 a cooldown.
        const int tier = (reserved + 1) / 2;
        const bool even = reserved % 2 == 0;
        for (int job = 0; job < 3; ++job) {
            const int n = 5 * job + tier;
            // Skills 6 to 10, the block of job 1, count half their catalogue value, rounded down:
            // 25 becomes 12.
            const int w = job == 1 ? SkillValue(n) / 2 : SkillValue(n);
            std::string effect;
            // The order of these tests matters. Skill 15 is tested before the odd and even split,
            // so codes 9 and 10 both show the extra summon; skill 6 reaches its own branch only
            // with code 2, since code 1 is odd and has already become a cooldown.
            if (n == 15) {
                effect = kOneMoreSummon;
            } else if (n == 9 || n == 12 || n == 14 || !even) {
                effect = kCdTenPercent;
            } else if (n == 6) {
                effect = " 增加技能免伤 " + Number(w);
            } else {
                effect = Damage(w);
            }
            text += "\n" + ShowColor::Green(SkillName(n) + effect);
        }
    } else if (reserved >= 11 && reserved <= 13) {
        for (int i = 0; i < 5; ++i) {
            // The first skill of the class block: 11 gives 1, 12 gives 6 and 13 gives 11, and `i`
            // walks through the five.
            const int n = 5 * reserved - 54 + i;
            const int w = reserved == 12 ? SkillValue(n) / 2 : SkillValue(n);
            std::string effect;
            if (n == 6 || n == 12 || n == 14) {
                effect = kCdTenPercent;
            } else if (n == 15) {
                effect = kOneMoreSummon;
            } else {
                effect = Damage(w);
            }
            text += "\n" + ShowColor::Green(SkillName(n) + effect);
        }
    }
    return text;
}

// TopItemLines refers to these names by position, so a change of order here must be matched there.
constexpr std::array<std::string_view, 4> kTopItems{
    "kestrunvale斗笠[封神]", "kestrunvale盾牌[封神]", "kestrunvale战鼓[封神]", "kestrunvale玫瑰[封神]"};

std::string TopItemLines(const Bag_Base_VO& item) {
    const int lv = item.strengthenLv;
    if (lv == 0) return {};
    const std::string level = "\n封神" + Number(lv) + "级 ";
    std::string text;
    if (item.Name == kTopItems[0]) {
        text += ShowColor::Red(level + "攻魔道增加 " + Number(lv) + "%");
    } else if (item.Name == kTopItems[1]) {
        text += ShowColor::Green(level + "防御增加 " + Number(lv) + "%");
    } else if (item.Name == kTopItems[2]) {
        text += ShowColor::Green(level + "血量回复 +" + Number(10 * static_cast<std::int64_t>(lv)));
        text += ShowColor::Green(level + "魔法回复 +" + Number(10 * static_cast<std::int64_t>(lv)));
    } else if (item.Name == kTopItems[3]) {
        text += ShowColor::Green(level + "血量增加 " + Number(lv) + "%");
    } else {
        return {};
    }
    // Only the four named items get this far, as any other name has already returned. The speed
    // step grows once per ten levels: level 9 shows nothing, level 25 shows 2.
    if (lv >= 10) text += ShowColor::Orange("\n封神特性 攻击速度增加 " + Number(lv / 10));
    return text;
}

} // namespace

// A fashion value of 1 to 15 adds damage to that skill, 16 and above shortens the cooldown of
// skill value − 15.
std::string EquipDescription::FashionSkillLine(int value) {
    // Works from the Job field of the catalogue entry to halve the value, where FashionEffects
    // goes by the number block. A skill missing from the catalogue still gets its line, with 0%.
    // Code 16 leads to skill 1, and codes below 1 give an empty string.
    if (value >= 1 && value <= 15) {
        const SkillVO* skill = CatalogueSkill(value);
        int w = skill ? skill->DefMaxPower : 0;
        if (skill && skill->Job == 1) w /= 2;
        return "\n" + ShowColor::Red(SkillName(value) + " 增加技能伤害 +" + Number(w) + "%");
    }
    if (value >= 16) return "\n" + ShowColor::Red(SkillName(value - 15) + kCdTenPercent);
    return {};
}

// The base is 1 plus a share of the largest rolled value, multiplied by the level, with an extra
// sum above level 10. A weapon of Shape 3 with a largest roll of 20 at level 12 has base 11, so
// 132, plus 5 for level 11 and 6 for level 12: 143.
int EquipDescription::StrengthenBonus(const Bag_Base_VO& item) {
    // Worked in 64 bits and brought back to 32 at the end: the same value as 32-bit arithmetic,
    // without its overflow; the levels above 10 are summed in closed form.
    std::int64_t bonus = 1;
    const int largest = std::max({item.ac, item.ac2, item.mac, item.mac2, item.mc2, item.dc2, item.sc2});
    if (item.StdMode == "Weapon") {
        bonus += largest / 2;
    } else if (item.StdMode == "Clothes") {
        bonus += largest / 3;
    }
    // `s` sets where the extra sum starts: at -5, level 11 adds 5. A piece of quality 7 with Shape
    // 4 has s = -4, so level 11 adds 6, and its base is 1 higher as well.
    std::int64_t s = -5;
    if (item.Shape >= 4 && item.quality >= 7) {
        bonus += item.Shape - 3;
        s = static_cast<std::int64_t>(item.Shape) - 8;
    }
    const std::int64_t lv = item.strengthenLv;
    bonus *= lv;
    if (lv >= 11) {
        // Level k adds s + k - 1, for k from 11 to lv.
        const std::int64_t levels = lv - 10;
        // Of two numbers 21 apart one is even, so the halving is exact.
        bonus += levels * (s - 1) + (11 + lv) * levels / 2;
    }
    if (item.StdMode == "Special") bonus = 0;
    return static_cast<int>(static_cast<std::uint32_t>(bonus));
}

std::string EquipDescription::GettzStr(const Bag_Base_VO& item) {
    std::string text;
    // Appends one coloured line per nonzero value. The colour comes as a plain function pointer,
    // which is why the lambdas below must stay without captures.
    const auto add = [&text](int value, std::string (*colour)(const std::string&), const std::string& label,
                             std::string_view unit) {
        if (value != 0) text += "\n" + colour(label + Number(value) + std::string(unit));
    };
    const auto green = [](const std::string& t) { return ShowColor::Green(t); };
    const auto blue = [](const std::string& t) { return ShowColor::Blue(t); };
    const auto yellow = [](const std::string& t) { return ShowColor::Yellow(t); };
    const auto red = [](const std::string& t) { return ShowColor::Red(t); };
    add(item.tzmaxhp, green, "基础血量 HP+ ", "");
    add(item.tzHeal, green, "每秒回复HP + ", "");
    add(item.tzmeal, green, "每秒回复MP + ", "");
    add(item.tzhp, blue, "生命 + ", "%");
    add(item.tzMp, blue, "魔法 + ", "%");
    add(item.tzAc, yellow, "物防 + ", "%");
    add(item.tzMac, yellow, "魔防 + ", "%");
    add(item.tzDc, red, "物攻 + ", "%");
    add(item.tzMc, red, "魔攻 + ", "%");
    add(item.tzSc, red, "道术 + ", "%");

    constexpr std::array<std::string_view, 5> pearls{"龍珠", "龍珠[人]", "龍珠[鬼]", "龍珠[魔]", "龍珠[神]"};
    // This line comes in addition to the attack percentage above and shows even at 0; a tzDc of 4
    // reads as 12.
    if (std::find(pearls.begin(), pearls.end(), item.Name) != pearls.end()) {
        text += "\n" + ShowColor::Red("精准度 + " + Number(3 * static_cast<std::int64_t>(item.tzDc)));
    }
    constexpr std::array<std::pair<std::string_view, int>, 4> tags{{
        {"Tarvesh腰牌[人]", 1}, {"Tarvesh腰牌[鬼]", 3}, {"Tarvesh腰牌[魔]", 5}, {"Tarvesh腰牌[神]", 10}}};
    for (const auto& [name, rate] : tags) {
        if (item.Name == name) text += "\n" + ShowColor::Red("战斗爆率 + " + Number(rate) + "%");
    }
    if (item.StdMode == "Medal" && item.quality > 6) {
        text += "\n" + ShowColor::Red("精准度" + Number(3 * static_cast<std::int64_t>(item.Shape)));
    }
    return text;
}

std::string EquipDescription::EquipBase(const Bag_Base_VO& item) {
    std::string text = ShowColor::Green("[基础属性]\n\n");
    if (item.Anicount != 0) text += "幸运祝福 " + ShowColor::Red(Number(item.Anicount) + "\n");
    text += AttributeLines(item);
    // A heading stands only over lines of its own.
    const auto section = [&text](std::string_view heading, const std::string& lines) {
        if (!lines.empty()) text += "\n\n" + ShowColor::Purple(std::string(heading) + "\n") + lines;
    };
    // The section adds the heading's line breaks, while the lines themselves begin with a break,
    // so the first one stands clear of its heading.
    section("[单件触发]", GettzStr(item));
    std::string elements;
    if (item.StdMode != "fashion") {
        elements = ElementLines(item);
    } else {
        // Here baoji and attackReduction are skill codes, not percentages, and both go through
        // FashionSkillLine.
        if (item.reserved > 0) elements += FashionEffects(item.reserved);
        if (item.baoji != 0) elements += FashionSkillLine(item.baoji);
        if (item.attackReduction != 0) elements += FashionSkillLine(item.attackReduction);
    }
    section("[元素特性]", elements);
    text += TopItemLines(item);
    return text;
}

} // namespace Common
