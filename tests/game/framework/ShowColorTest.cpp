/*
 * Checks that each ShowColor function wraps a value in its own colour tag, and how different kinds
 * of value become the text between the tags. The first test fixes the tag names with a plain
 * string, and the later ones vary the value: numbers, enumerations, null values, texts and
 * records. The helper types sit in a named namespace of their own, apart from the tests, and show
 * what a type must offer to be printable.
 */
#include "game/framework/ShowColor.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

using MVC::ShowColor;

namespace show_color_test {

enum class Quality { 普通, 稀有 };

// Found through argument-dependent lookup, so it has to stay in the same namespace as Quality for
// ShowColor to reach it.
std::string_view EnumName(Quality quality) { return quality == Quality::普通 ? "普通" : "稀有"; }

// Has no EnumName and is no text or number; its ToString member supplies the middle.
struct Record {
    int id;
    std::string ToString() const { return "Record#" + std::to_string(id); }
};

} // namespace show_color_test

namespace {

using show_color_test::Quality;

TEST(ShowColorTest, EachColourWritesItsOwnTags) {
    struct Case {
        // The colour functions accept many argument types, so each is wrapped in a lambda that
        // settles on a string and lets all of them share one table.
        std::function<std::string(const std::string&)> colour;
        const char* opening;
    };
    const Case cases[] = {
        {[](const std::string& v) { return ShowColor::Red(v); }, "<color=red>"},
        {[](const std::string& v) { return ShowColor::White(v); }, "<color=white>"},
        {[](const std::string& v) { return ShowColor::Green(v); }, "<color=green>"},
        {[](const std::string& v) { return ShowColor::Blue(v); }, "<color=blue>"},
        {[](const std::string& v) { return ShowColor::Purple(v); }, "<color=purple>"},
        {[](const std::string& v) { return ShowColor::Yellow(v); }, "<color=yellow>"},
        {[](const std::string& v) { return ShowColor::Orange(v); }, "<color=orange>"},
        {[](const std::string& v) { return ShowColor::Pink(v); }, "<color=pink>"},
        {[](const std::string& v) { return ShowColor::Grey(v); }, "<color=grey>"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.colour("金币"), std::string(c.opening) + "金币</color>");
    }
}

TEST(ShowColorTest, NumbersInPlainDecimal) {
    EXPECT_EQ(ShowColor::Red(-5), "<color=red>-5</color>");
    EXPECT_EQ(ShowColor::Green(1234567), "<color=green>1234567</color>");
    EXPECT_EQ(ShowColor::Green(INT64_C(-9000000000123)), "<color=green>-9000000000123</color>");
    EXPECT_EQ(ShowColor::White(3.0f), "<color=white>3</color>");
    // The shortest text that stands for the float is expected, not its widened double value such
    // as 4.400000095. Whole values drop the fraction, so 3.0f gives 3.
    EXPECT_EQ(ShowColor::White(4.4f), "<color=white>4.4</color>");
    EXPECT_EQ(ShowColor::White(0.25), "<color=white>0.25</color>");
    EXPECT_EQ(ShowColor::Blue(true), "<color=blue>True</color>");
}

TEST(ShowColorTest, AnEnumerationValueShowsItsName) {
    EXPECT_EQ(ShowColor::Yellow(Quality::稀有), "<color=yellow>稀有</color>");
}

TEST(ShowColorTest, NullValuesGiveAnEmptyMiddle) {
    // A typed variable, since a bare nullptr would not select the C string case.
    const char* nullText = nullptr;
    EXPECT_EQ(ShowColor::Green(nullText), "<color=green></color>");
    EXPECT_EQ(ShowColor::Green(std::shared_ptr<std::string>{}), "<color=green></color>");
    EXPECT_EQ(ShowColor::Green(std::optional<int>{}), "<color=green></color>");
    // A pointer that is set shows the value it points to, not an address.
    EXPECT_EQ(ShowColor::Green(std::make_shared<int>(8)), "<color=green>8</color>");
}

TEST(ShowColorTest, TextsAndRecordsGoInUnchanged) {
    // Tags inside the value are not escaped, so coloured texts can be nested.
    EXPECT_EQ(ShowColor::Orange(std::string("<color=red>x</color>")), "<color=orange><color=red>x</color></color>");
    EXPECT_EQ(ShowColor::Pink("屠龙刀"), "<color=pink>屠龙刀</color>");
    EXPECT_EQ(ShowColor::Purple(std::string_view("")), "<color=purple></color>");
    EXPECT_EQ(ShowColor::Grey(show_color_test::Record{7}), "<color=grey>Record#7</color>");
}

} // namespace
