/*
 * Builds the text of a title's dialog and counts the days a timed title has left. DaysLeft yields
 * an optional number that can be passed to TitleDialogText, which prints it only under a timed
 * bonus line. Each piece of text starts with its own line break, so absent values leave no gap and
 * the order of the appends is the order on screen. The string fields change meaning with stdmode:
 * Source is a bonus code for "20" and can be a percentage for "70".
 */
#include "game/service/rules/TitleRules.h"

#include <algorithm>
#include <charconv>

#include "game/framework/ShowColor.h"
#include "game/model/TitleVO.h"

using MVC::ShowColor;

namespace service::rules {

namespace {

// Accepts a text only if all of it is a number: "12" gives 12, while "12a", an empty text or a
// value too large for int give no value.
std::optional<int> Number(const std::string& text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string Range(const char* label, int low, int high) {
    return std::string("\n") + label + std::to_string(low) + " - " + std::to_string(high);
}

// The timed bonus line of code `Source`; "" for a code without one.
std::string TimedLine(const TitleVO& t, int heroClass) {
    const std::string& v = t.Reserved;
    if (t.Source == "2") return "\n增加经验值 " + v + "%";
    if (t.Source == "3") return "\n增加爆率 " + v + "%";
    if (t.Source == "4") {
        const int value = Number(v).value_or(0);
        const char* label = heroClass == 1 ? "\n攻击力小于" : heroClass == 2 ? "\n魔攻小于" : heroClass == 3 ? "\n道术小于" : nullptr;
        // A class outside 1 to 3 gets an empty line, which also suppresses the days-left line in
        // TitleDialogText.
        if (!label) return {};
        // A Reserved of 10 gives 200 for class 1 and 150 for classes 2 and 3. The same figure is
        // both the threshold and the value it is raised to.
        const int fixed = value * (heroClass == 1 ? 20 : 15);
        return label + std::to_string(fixed) + "时，将固定为" + std::to_string(fixed);
    }
    if (t.Source == "5") return "\n增加回血 " + v;
    if (t.Source == "6") return "\n增加回蓝 " + v;
    if (t.Source == "7") return "\n跳过广告 \n战斗爆率+ 10";
    if (t.Source == "8") return "\nboss掉落基准+1\n怪物累计数量*6";
    return {};
}

}  // namespace

// A title of 7 days begun three and a half days ago has 3 full days behind it and shows 4. An
// unreadable start or length gives no value instead of a guessed number.
std::optional<int> DaysLeft(const std::string& start, const std::string& days, const engine::DateTime& now) {
    const auto begun = engine::DateTime::Parse(start);
    const auto length = Number(days);
    if (!begun || !length) return std::nullopt;
    const long long passed = (now.ToUnixSeconds() - begun->ToUnixSeconds()) / 86400;
    // The floor of 1 means an expired title still shows one day, so this result cannot be used to
    // detect expiry.
    return static_cast<int>(std::max<long long>(1, *length - passed));
}

std::string TitleDialogText(const TitleVO& t, int heroClass, std::optional<int> daysLeft, int accuracy,
                            const std::vector<int>& shapeCodes) {
    std::string text;
    // One positive bound is enough to print the whole range, so 0 - 5 appears with its zero.
    if (t.NeedL1 > 0 || t.NeedL2 > 0) text += Range("防御 ", t.NeedL1, t.NeedL2);
    if (t.NeedL3 > 0 || t.NeedL4 > 0) text += Range("魔防 ", t.NeedL3, t.NeedL4);
    if (t.NeedL5 > 0 || t.NeedL6 > 0) text += Range("攻击 ", t.NeedL5, t.NeedL6);
    if (t.NeedL7 > 0 || t.NeedL8 > 0) text += Range("魔攻 ", t.NeedL7, t.NeedL8);
    if (t.NeedL9 > 0 || t.NeedL10 > 0) text += Range("道术 ", t.NeedL9, t.NeedL10);
    if (t.NeedL11 > 0) text += ShowColor::White("\nHp " + std::to_string(t.NeedL11));
    if (t.value8 > 0) text += ShowColor::Green("\n生命值 " + std::to_string(t.value8) + "%");
    if (t.value1 > 0) text += ShowColor::Orange("\n暴击几率 " + std::to_string(t.value1) + "%");
    if (t.value2 > 0) text += ShowColor::Orange("\n攻击伤害 " + std::to_string(t.value2) + "%");
    if (t.value3 > 0) text += ShowColor::Orange("\n减少物理伤害 " + std::to_string(t.value3) + "%");
    if (t.value4 > 0) text += ShowColor::Orange("\n减少魔法伤害 " + std::to_string(t.value4) + "%");
    if (t.show_name == "第一神豪") text += ShowColor::Orange("\nboss掉落基准+1\n怪物累计数量*6");
    if (t.show_name == "皇帝") text += ShowColor::Orange("\n精准度+5");
    // Matches the word anywhere in the name, so all titles containing it share the accuracy handed
    // in by the caller.
    if (t.show_name.find("转生") != std::string::npos) text += ShowColor::Orange("\n精准度+" + std::to_string(accuracy));
    const bool permanent = t.stdmode == "70";
    // For permanent titles Shape selects which single bonus Quality stands for: drop rate,
    // accuracy, experience or gold.
    if (permanent && t.Shape == "10") text += ShowColor::Orange("\n战斗爆率+ " + t.Quality);
    if (permanent && t.Shape == "9") text += ShowColor::Orange("\n精准度+ " + t.Quality);
    if (permanent && t.Shape == "8") text += ShowColor::Orange("\n战斗经验值+ " + t.Quality + "%");
    if (permanent && t.Shape == "7") text += ShowColor::Orange("\n战斗金币+ " + t.Quality + "%");
    if (t.stdmode == "20") {
        const std::string line = TimedLine(t, heroClass);
        if (!line.empty()) {
            text += ShowColor::Orange(line);
            if (daysLeft) text += ShowColor::Green("\n还有 " + std::to_string(*daysLeft) + " 天到期");
        }
    }
    const auto code = Number(t.Shape);
    // Shapes listed by the caller carry up to four bonuses, one field each. The lines above are
    // not excluded, so a listed shape of 7 to 10 would print its single bonus as well.
    if (permanent && code && std::find(shapeCodes.begin(), shapeCodes.end(), *code) != shapeCodes.end()) {
        if (t.Quality != "0") text += ShowColor::Orange("\n战斗爆率+ " + t.Quality);
        if (t.Anicount != "0") text += ShowColor::Orange("\n精准度+ " + t.Anicount);
        if (t.Source != "0") text += ShowColor::Orange("\n战斗经验值+ " + t.Source + "%");
        if (t.Reserved != "0") text += ShowColor::Orange("\n战斗金币+ " + t.Reserved + "%");
    }
    return text;
}

}  // namespace service::rules
