/*
 * Converts date-times between text, calendar fields and seconds since 1970-01-01, with no time
 * zone applied. Parse accepts a value only when the whole text fits and the date exists.
 * Arithmetic goes through the second count and back, so AddDays and AddSeconds carry over month
 * ends and leap days.
 */
#include "engine/DateTime.h"

#include <charconv>
#include <cstdio>
#include <stdexcept>

namespace engine {

namespace {

// Howard Hinnant's civil-date algorithms: exact for the proleptic Gregorian calendar.
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, which puts the leap day last; January and February belong to
    // the year before.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1970-01-01: y 1969, era 4, yoe 369, doy 306, doe 135080, and 4 * 146097 + 135080 -
    // 719468 = 0.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void CivilFromDays(std::int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // The corrections take out leap days: doe 1460, the 29 February that ends the fourth year,
    // gives 1459 / 365 = 3, where a plain division would give 4.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Month index from March: doy 30 gives 152 / 153 = 0, doy 31 gives 157 / 153 = 1, so April
    // starts there.
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(y + (month <= 2));
}

int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

// Reads 1 to maxDigits decimal digits at pos.
bool ReadNumber(std::string_view text, std::size_t& pos, int maxDigits, int& out) {
    const std::size_t start = pos;
    while (pos < text.size() && pos - start < static_cast<std::size_t>(maxDigits) &&
           text[pos] >= '0' && text[pos] <= '9') {
        ++pos;
    }
    // Digits past maxDigits stay unread, so the caller's next check meets them: "20221-1-1" fails
    // at the separator.
    if (pos == start) return false;
    std::from_chars(text.data() + start, text.data() + pos, out);
    return true;
}

bool Expect(std::string_view text, std::size_t& pos, char c) {
    if (pos < text.size() && text[pos] == c) {
        ++pos;
        return true;
    }
    return false;
}

} // namespace

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    DateTime t;
    std::size_t pos = 0;
    if (!ReadNumber(text, pos, 4, t.year)) return std::nullopt;
    const char sep = pos < text.size() ? text[pos] : '\0';
    // The second separator must equal this one, so "2022-7/1" is rejected.
    if (sep != '-' && sep != '/') return std::nullopt;
    ++pos;
    if (!ReadNumber(text, pos, 2, t.month) || !Expect(text, pos, sep) || !ReadNumber(text, pos, 2, t.day)) {
        return std::nullopt;
    }
    if (pos < text.size()) {
        if (!Expect(text, pos, ' ') || !ReadNumber(text, pos, 2, t.hour) || !Expect(text, pos, ':') ||
            !ReadNumber(text, pos, 2, t.minute)) {
            return std::nullopt;
        }
        // Seconds may be missing, but anything after the minutes has to start with a colon.
        if (pos < text.size() && (!Expect(text, pos, ':') || !ReadNumber(text, pos, 2, t.second))) {
            return std::nullopt;
        }
        if (pos != text.size()) return std::nullopt;
    }
    // The month test comes before DaysInMonth, which indexes its table by month.
    if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > DaysInMonth(t.year, t.month) || t.hour > 23 ||
        t.minute > 59 || t.second > 59) {
        return std::nullopt;
    }
    return t;
}

DateTime DateTime::ParseOrThrow(std::string_view text) {
    if (auto parsed = Parse(text)) return *parsed;
    throw std::invalid_argument("not a date-time: \"" + std::string(text) + "\"");
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    std::int64_t days = seconds / 86400;
    std::int64_t rest = seconds % 86400;
    // Division rounds toward zero, so times before 1970 need a floor: -1 gives day 0 and rest -1,
    // which become day -1 and 86399, that is 1969-12-31 23:59:59.
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    DateTime t;
    CivilFromDays(days, t.year, t.month, t.day);
    t.hour = static_cast<int>(rest / 3600);
    t.minute = static_cast<int>(rest / 60 % 60);
    t.second = static_cast<int>(rest % 60);
    return t;
}

std::int64_t DateTime::DayNumber() const {
    return DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
}

std::int64_t DateTime::ToUnixSeconds() const {
    return DayNumber() * 86400 + hour * 3600 + minute * 60 + second;
}

std::string DateTime::ToString() const {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute, second);
    return buf;
}

std::string DateTime::DateText() const {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", year, month, day);
    return buf;
}

DateTime DateTime::AddSeconds(std::int64_t seconds) const { return FromUnixSeconds(ToUnixSeconds() + seconds); }

DateTime DateTime::AddDays(std::int64_t days) const { return AddSeconds(days * 86400); }

DateTime DateTime::Date() const {
    DateTime d = *this;
    d.hour = d.minute = d.second = 0;
    return d;
}

} // namespace engine
