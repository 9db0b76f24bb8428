/*
 * Checks DateTime as a text parser, as a calendar calculator and as a count of days or seconds
 * from 1970-01-01. Parse signals bad text with an empty optional and ParseOrThrow with an
 * exception; the later tests build their values through ParseOrThrow, so they rely on the parsing
 * shown first.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include "engine/DateTime.h"

namespace {

using engine::DateTime;

TEST(DateTimeTest, ParseForms) {
    // An empty expected value marks text that must be refused. Seconds, or the whole time, may be
    // left out and count as zero, but mixed separators, a "T" or a trailing blank are refused.
    struct Case {
        const char* text;
        std::optional<DateTime> expected;
    } cases[] = {
        {"2022-12-07 08:05:09", DateTime{2022, 12, 7, 8, 5, 9}},
        {"2022-12-07 08:05", DateTime{2022, 12, 7, 8, 5, 0}},
        {"2022-12-07", DateTime{2022, 12, 7, 0, 0, 0}},
        {"2022/7/1 8:05:00", DateTime{2022, 7, 1, 8, 5, 0}},
        {"2024-02-29 23:59:59", DateTime{2024, 2, 29, 23, 59, 59}},
        {"2023-02-29", std::nullopt},
        {"2022-13-01", std::nullopt},
        {"2022-12-07 24:00:00", std::nullopt},
        {"2022-12-07 10:60", std::nullopt},
        {"2022-12/07", std::nullopt},
        {"2022-12-07T08:05:09", std::nullopt},
        {"2022-12-07 08:05:09 ", std::nullopt},
        {"", std::nullopt},
        {"abc", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(DateTime::Parse(c.text), c.expected) << c.text;
    EXPECT_THROW(DateTime::ParseOrThrow("2022-02-30"), std::invalid_argument);
}

TEST(DateTimeTest, TextRoundTripsAndArithmetic) {
    // The last text is one second before the epoch, so the round trip also covers a negative
    // count.
    for (const char* text : {"2022-12-07 08:05:09", "1970-01-01 00:00:00", "2000-02-29 12:00:00", "1969-12-31 23:59:59"}) {
        EXPECT_EQ(DateTime::ParseOrThrow(text).ToString(), text);
        const DateTime t = DateTime::ParseOrThrow(text);
        EXPECT_EQ(DateTime::FromUnixSeconds(t.ToUnixSeconds()), t) << text;
    }
    const DateTime t = DateTime::ParseOrThrow("2022-12-31 23:59:30");
    // 30 seconds reach midnight and the other 15 fall in the new year.
    EXPECT_EQ(t.AddSeconds(45).ToString(), "2023-01-01 00:00:15");
    EXPECT_EQ(t.AddDays(-365).DateText(), "2021-12-31");
    EXPECT_EQ(t.Date().ToString(), "2022-12-31 00:00:00");
    EXPECT_LT(DateTime::ParseOrThrow("2022-12-07"), DateTime::ParseOrThrow("2022-12-07 00:00:01"));
}

TEST(DateTimeTest, DayNumbers) {
    EXPECT_EQ(DateTime::ParseOrThrow("1970-01-01").DayNumber(), 0);
    EXPECT_EQ(DateTime::ParseOrThrow("1970-01-02 23:59:59").DayNumber(), 1);
    // Noon on that day is -43200 seconds; division that truncates towards zero would give day 0,
    // so the result has to be rounded down.
    EXPECT_EQ(DateTime::ParseOrThrow("1969-12-31 12:00:00").DayNumber(), -1);
    // 2000 is a leap year, so February 29 lies between the two dates.
    EXPECT_EQ(DateTime::ParseOrThrow("2000-03-01").DayNumber() - DateTime::ParseOrThrow("2000-02-28").DayNumber(), 2);
    EXPECT_EQ(DateTime::ParseOrThrow("2023-01-01").DayNumber() - DateTime::ParseOrThrow("2022-01-01").DayNumber(), 365);
    // 52 years of 365 days, 13 leap days and 340 days into 2022: 18980 + 13 + 340.
    EXPECT_EQ(DateTime::ParseOrThrow("2022-12-07").DayNumber(), 19333);
}

} // namespace
