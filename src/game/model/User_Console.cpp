/*
 * Lists the console row for insert and update, and works out how many days a month card has left.
 * The update names and values pair by position; the insert list carries the same values after a
 * leading "0".
 */
#include "game/model/User_Console.h"

#include "game/model/FormatError.h"
#include "game/model/ValueText.h"

std::vector<std::string> User_Console::SetMySqlInstaceString() const {
    return model::ValueList(
        "0", uid, MonthlyCard, SuperMonthlyCard, RegisterDate, Nowdate, Cheating, Download, EquityNumberLv);
}

std::vector<std::string> User_Console::SetUptadeString() const {
    return model::ValueList(
        uid, MonthlyCard, SuperMonthlyCard, RegisterDate, Nowdate, Cheating, Download, EquityNumberLv);
}

std::vector<std::string> User_Console::GetUpdateCharacter() const {
    return {
        "uid", "MonthlyCard", "SuperMonthlyCard", "RegisterDate", "Nowdate", "Cheating", "Download",
        "EquityNumberLv"
    };
}

namespace {
// Day of the year counted from 1.
int DayOfYear(const engine::DateTime& t) {
    // Relies on a default DateTime standing on the first of January, so only the year is set.
    engine::DateTime first;
    first.year = t.year;
    return static_cast<int>(t.DayNumber() - first.DayNumber()) + 1;
}
} // namespace

int User_Console::CardRemainingDays(const std::string& card, const engine::DateTime& today) {
    if (card.empty()) return 0;
    const std::size_t plus = card.rfind('+');
    if (plus == std::string::npos) throw model::FormatError("month card \"" + card + "\" has no count");
    const int periods = model::ParseInt32(std::string_view(card).substr(plus + 1), "month card count");
    // Returns before the start date is parsed, so with such a count the date is not checked.
    if (periods >= 24) return 999;
    const auto start = engine::DateTime::Parse(std::string_view(card).substr(0, plus));
    if (!start) throw model::FormatError("month card \"" + card + "\" has no valid start date");
    // Days are counted within the year, each year step as 365: start 2023-12-20 (day 354) with one
    // period, seen on 2024-01-05 (day 5), gives 354 + 30 - 5 - 365 = 14.
    const std::int64_t days = static_cast<std::int64_t>(DayOfYear(*start)) + 30LL * periods - DayOfYear(today) -
                              365LL * (today.year - start->year);
    return days <= 0 ? 0 : static_cast<int>(days);
}
