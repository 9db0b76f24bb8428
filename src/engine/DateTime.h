#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A calendar date and time of day without a time zone: the server's local time as the database
// returns it. Its one text form, "yyyy-MM-dd HH:mm:ss", is what records write into list columns;
// it contains none of the list separators "," ";" "|" "&".
struct DateTime {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    // Reads "yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd HH:mm", "yyyy-MM-dd", and the same with "/" between
    // the date parts and one-digit fields ("2022/7/1 8:05:00"). Empty optional for anything else
    // or for a date or time that does not exist.
    static std::optional<DateTime> Parse(std::string_view text);
    // Like Parse, but throws std::invalid_argument naming the text.
    static DateTime ParseOrThrow(std::string_view text);

    static DateTime FromUnixSeconds(std::int64_t seconds);
    std::int64_t ToUnixSeconds() const;
    // Days since 1970-01-01 of the date part.
    std::int64_t DayNumber() const;

    std::string ToString() const;  // "yyyy-MM-dd HH:mm:ss"
    std::string DateText() const;  // "yyyy-MM-dd"

    DateTime AddSeconds(std::int64_t seconds) const;
    DateTime AddDays(std::int64_t days) const;
    DateTime Date() const;  // midnight of the same day

    auto operator<=>(const DateTime&) const = default;
    bool operator==(const DateTime&) const = default;
};

} // namespace engine
