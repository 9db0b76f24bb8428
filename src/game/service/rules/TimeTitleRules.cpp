/*
 * Describes, prices and checks the purchase of a timed title, chosen by its source code. Days
 * turns the slider into a count, Total prices it, and that total goes on to both SureText and
 * Refusal.
 */
#include "game/service/rules/TimeTitleRules.h"

#include <charconv>

namespace service::rules::timetitles {

namespace {

// Reads the leading digits and yields 0 when there are none or the number does not fit, so an
// unreadable code ends in the "-" answer of Refusal.
int Number(const std::string& text) {
    int v = 0;
    std::from_chars(text.data(), text.data() + text.size(), v);
    return v;
}

}  // namespace

std::string Bonus(const std::string& source, const std::string& reserved, int heroType) {
    if (source == "2") return "增加" + reserved + "%经验值";
    if (source == "3") return "增加" + reserved + "%爆率";
    if (source == "4") return "增加至" + std::to_string(Number(reserved) * (heroType == 1 ? 20 : 15)) + "保底攻击";
    if (source == "5") return "增加" + reserved + "回血";
    if (source == "6") return "增加" + reserved + "回蓝";
    if (source == "8") return "享有第一神豪全部功能";
    return "";
}

// The cast cuts the fraction: 2.9 gives 2, and 0.9 gives 0, which becomes 1.
int Days(float slider) {
    const int days = static_cast<int>(slider);
    return days == 0 ? 1 : days;
}

std::int64_t Total(const std::string& source, int days, int perDay) {
    // These prices replace the daily rate whatever perDay is; code 8 falls through to 7 * perDay.
    if (days == 7) {
        if (source == "2" || source == "5" || source == "6") return 100;
        if (source == "3") return 200;
        if (source == "4") return 300;
    }
    return static_cast<std::int64_t>(days) * perDay;
}

std::string SureText(int days, std::int64_t total) {
    return "购买" + std::to_string(days) + "天      " + std::to_string(total) + "元宝";
}

std::string Refusal(const std::string& source, std::int64_t total, std::int64_t silver, bool bigSpender) {
    const int code = Number(source);
    if (code >= 2 && code <= 6) return silver < total ? "元宝不足,购买失败" : "";
    // The silver test comes first, so a big spender without enough silver gets the shortage text.
    if (code == 8) {
        if (silver < total) return "元宝不足,购买失败";
        return bigSpender ? "已拥有永久神豪,不需要浪费元宝" : "";
    }
    return "-";
}

}  // namespace service::rules::timetitles
