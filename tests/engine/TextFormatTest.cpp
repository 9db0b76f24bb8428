/*
 * Pins the exact text TextFormat gives for floats, doubles, integers and dates, and how it matches
 * strings without regard to case. The two number tables loop over local cases and stream the
 * expected text into the assertion, so a failure names its row. Expected strings are compared
 * whole, so a change in sign, exponent form or digit count shows up here.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "engine/TextFormat.h"

namespace {

using engine::TextFormat;

// Float prints the fewest digits that still identify the float: a third needs 0.33333334, while
// 0.1f + 0.2f is simply 0.3. Negative zero drops its sign, and the exponent form appears at
// 0.00001 but not yet at 0.0001.
TEST(TextFormatTest, FloatShortGeneralForm) {
    struct Case {
        float value;
        const char* text;
    } cases[] = {
        {3.0f, "3"},          {4.4f, "4.4"},        {-0.5f, "-0.5"},     {0.0f, "0"},
        {-0.0f, "0"},         {0.1f, "0.1"},        {1.5f, "1.5"},       {100.0f, "100"},
        {1600.0f, "1600"},    {0.1f + 0.2f, "0.3"}, {16777216.0f, "16777216"}, {123456.7f, "123456.7"},
        {0.00001f, "1E-05"},  {0.0001f, "0.0001"},  {1e15f, "1E+15"},    {3.4028235e38f, "3.4028235E+38"},
        {1.0f / 3.0f, "0.33333334"}, {99999.99f, "99999.99"},
        {std::numeric_limits<float>::infinity(), "Infinity"},
    };
    for (const Case& c : cases) EXPECT_EQ(TextFormat::Float(c.value), c.text) << c.text;
    // Single-precision sums print as the float they are, not as the decimal the code meant.
    float t = 5.0f;
    for (int i = 0; i < 3; ++i) t -= 0.1f;
    EXPECT_EQ(TextFormat::Float(t), "4.7000003");
    EXPECT_EQ(TextFormat::Double(0.1 + 0.2), "0.30000000000000004");
    EXPECT_EQ(TextFormat::Double(2.0), "2");
}

// Halves round away from zero, so 0.25 gives 0.3 and -2.5 gives -3. The float 1.05f lies slightly
// below 1.05 yet must give 1.1, so rounding the exact binary value would fail. A result that
// rounds to zero carries no minus sign.
TEST(TextFormatTest, FixedDecimals) {
    struct Case {
        float value;
        int decimals;
        const char* text;
    } cases[] = {
        {4.7000003f, 1, "4.7"}, {0.05f, 1, "0.1"},  {1.05f, 1, "1.1"},  {0.25f, 1, "0.3"},  {2.5f, 0, "3"},
        {-2.5f, 0, "-3"},       {9.96f, 1, "10.0"}, {3.0f, 2, "3.00"},  {0.0f, 1, "0.0"},   {-0.04f, 1, "0.0"},
        {-1.25f, 1, "-1.3"},    {12.345f, 2, "12.35"}, {0.001f, 2, "0.00"}, {1234567.0f, 1, "1234567.0"},
        {0.099999905f, 1, "0.1"},
    };
    for (const Case& c : cases) EXPECT_EQ(TextFormat::Fixed(c.value, c.decimals), c.text) << c.text;
    EXPECT_EQ(TextFormat::Fixed(0.9 * 10.0, 1), "9.0");
}

TEST(TextFormatTest, IntegersAndDates) {
    EXPECT_EQ(TextFormat::Padded(5, 2), "05");
    EXPECT_EQ(TextFormat::Padded(12, 2), "12");
    EXPECT_EQ(TextFormat::Padded(123, 2), "123");
    // The width counts digits only; the minus sign comes on top.
    EXPECT_EQ(TextFormat::Padded(-5, 2), "-05");
    EXPECT_EQ(TextFormat::Padded(0, 3), "000");
    // The smallest 64-bit value has no positive counterpart, so padding must not depend on
    // negating it.
    EXPECT_EQ(TextFormat::Padded(std::numeric_limits<std::int64_t>::min(), 2), "-9223372036854775808");
    // This is 2^53 + 1, which a double cannot hold; a detour through one would change the last
    // digit.
    EXPECT_EQ(TextFormat::Integer(9007199254740993LL), "9007199254740993");
    const engine::DateTime t{2022, 12, 7, 8, 5, 9};
    EXPECT_EQ(TextFormat::DateTimeText(t), "2022-12-07 08:05:09");
    EXPECT_EQ(TextFormat::DateText(t), "2022-12-07");
}

TEST(TextFormatTest, EqualsIgnoreCaseFoldsOnlyAsciiLetters) {
    EXPECT_TRUE(TextFormat::EqualsIgnoreCase("NaN", "nan"));
    EXPECT_TRUE(TextFormat::EqualsIgnoreCase("Tap_Server", "tap_server"));
    EXPECT_TRUE(TextFormat::EqualsIgnoreCase("", ""));
    EXPECT_FALSE(TextFormat::EqualsIgnoreCase("true", "true "));
    EXPECT_FALSE(TextFormat::EqualsIgnoreCase("[", "{"));  // 0x5B and 0x7B differ by the case bit
    EXPECT_FALSE(TextFormat::EqualsIgnoreCase("名字", "名子"));
    EXPECT_TRUE(TextFormat::EqualsIgnoreCase("名字A", "名字a"));
}

} // namespace
