/*
 * Checks how rich-text markup becomes a list of runs, each with its text and style, and how colour
 * values are read. The table-driven test parses every input on top of one base style and compares
 * the runs one by one. The recurring rule is that markup which is not understood stays in the text
 * as written. The last tests cover visible text, alpha and malformed colours.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/text/Color.h"
#include "ui/text/RichText.h"

namespace {

using ui::Color;
using ui::RunList;
using ui::TextStyle;

// Cases are written against this style: a run outside any tag must come back white and at size 24.
TextStyle Base() {
  TextStyle s;
  s.color = ui::colors::kWhite;
  s.size = 24;
  return s;
}

// The defaults repeat the base style, so a case only spells out what its tags change.
struct ExpectedRun {
  std::string text;
  std::uint32_t rgba;
  int size = 24;
  bool bold = false;
  bool italic = false;
};

struct ParseCase {
  const char* name;
  std::string input;
  std::vector<ExpectedRun> runs;
};

// Written as red, green, blue, alpha from the top byte down.
constexpr std::uint32_t kWhite = 0xFFFFFFFF;
constexpr std::uint32_t kRed = 0xFF0000FF;
constexpr std::uint32_t kGreen = 0x00FF00FF;
constexpr std::uint32_t kYellow = 0xFFFF00FF;

class RichTextParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(RichTextParse, GivesStyledRuns) {
  const ParseCase& c = GetParam();
  const RunList runs = ui::ParseRichText(c.input, Base());
  // Must stop the test on a mismatch, since the loop indexes both lists by the length of the
  // first.
  ASSERT_EQ(runs.size(), c.runs.size()) << c.input;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    SCOPED_TRACE("run " + std::to_string(i));
    EXPECT_EQ(runs[i].text, c.runs[i].text);
    // Compared as hex text, so a failure prints readable colours.
    EXPECT_EQ(ui::ToHex(runs[i].style.color), ui::ToHex(Color::FromRgba8(
                                                   c.runs[i].rgba >> 24, c.runs[i].rgba >> 16,
                                                   c.runs[i].rgba >> 8, c.runs[i].rgba)));
    EXPECT_EQ(runs[i].style.size, c.runs[i].size);
    EXPECT_EQ(runs[i].style.bold, c.runs[i].bold);
    EXPECT_EQ(runs[i].style.italic, c.runs[i].italic);
  }
}

// A closing tag returns to the enclosing style, and an empty span leaves no run. Neighbouring text
// of equal style is one run: A<color=>广告</color>B gives a single A广告B. Short hex doubles its
// digits, so #f00 is FF0000. A closing tag ends the innermost open tag of its own kind: in
// <color=red><b>x</color>y</b>z the colour ends before y, which stays bold but turns white.
const ParseCase kParseCases[] = {
    {"plain", "获得金币100", {{"获得金币100", kWhite}}},
    {"empty", "", {}},
    {"negative_red", "<color=red>-5</color>", {{"-5", kRed}}},
    {"span_in_text",
     "获取装备 * <color=red>新手大礼包</color>!",
     {{"获取装备 * ", kWhite}, {"新手大礼包", kRed}, {"!", kWhite}}},
    {"empty_value_between", "<color=green></color>", {}},
    {"nested_restores_outer",
     "<color=red>攻击 <color=yellow>10</color> 点</color>",
     {{"攻击 ", kRed}, {"10", kYellow}, {" 点", kRed}}},
    {"hex6", "<color=#00FF00>绿</color>", {{"绿", kGreen}}},
    {"hex8_alpha", "<color=#FF000080>半</color>", {{"半", 0xFF000080}}},
    {"hex3", "<color=#f00>r</color>", {{"r", kRed}}},
    {"quoted", "<color=\"yellow\">y</color>", {{"y", kYellow}}},
    {"names_case", "<color=Orange>o</color><color=pink>p</color><color=grey>g</color>",
     {{"o", 0xFFA500FF}, {"p", 0xFFC0CBFF}, {"g", 0x808080FF}}},
    {"blue_purple_white",
     "<color=blue>b</color><color=purple>p</color><color=white>w</color>",
     {{"b", 0x0000FFFF}, {"p", 0x800080FF}, {"w", kWhite}}},
    {"bare_color_keeps_colour",
     "<color>天下第一战士 ：</color><color=yellow>某人</color>",
     {{"天下第一战士 ：", kWhite}, {"某人", kYellow}}},
    {"empty_color_value", "A<color=>广告</color>B", {{"A广告B", kWhite}}},
    {"size_and_colour",
     "职业<size=100><color=red>手续费</color></size>",
     {{"职业", kWhite}, {"手续费", kRed, 100}}},
    {"bold_italic", "<b>粗</b><i>斜</i>", {{"粗", kWhite, 24, true}, {"斜", kWhite, 24, false, true}}},
    {"unknown_tag_is_text", "a<br>b<screen>", {{"a<br>b<screen>", kWhite}}},
    {"bad_colour_is_text", "<color=bogus>x</color>", {{"<color=bogus>x</color>", kWhite}}},
    {"bad_hex_is_text", "<color=#12345>x", {{"<color=#12345>x", kWhite}}},
    {"stray_close_is_text", "a</color>b", {{"a</color>b", kWhite}}},
    {"unclosed_runs_to_end", "a<color=red>bc", {{"a", kWhite}, {"bc", kRed}}},
    {"lone_angle", "1 < 2 > 0", {{"1 < 2 > 0", kWhite}}},
    {"misnested_closes_innermost_of_kind",
     "<color=red><b>x</color>y</b>z",
     {{"x", kRed, 24, true}, {"y", kWhite, 24, true}, {"z", kWhite}}},
    {"bad_size_is_text", "<size=abc>x</size>", {{"<size=abc>x</size>", kWhite}}},
};

INSTANTIATE_TEST_SUITE_P(Table, RichTextParse, ::testing::ValuesIn(kParseCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RichText, VisibleTextDropsOnlyUnderstoodTags) {
  const RunList runs =
      ui::ParseRichText("<color=red>生命</color> + <b>30%</b><x>", Base());
  // <x> is no known tag, so it counts as visible text.
  EXPECT_EQ(ui::VisibleText(runs), "生命 + 30%<x>");
}

TEST(RichText, BaseColourAlphaIsKeptOutsideSpans) {
  TextStyle base = Base();
  base.color = Color{0.2f, 0.4f, 0.6f, 0.5f};
  const RunList runs = ui::ParseRichText("a<color=red>b</color>", base);
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].style.color, base.color);
  // The span's colour replaces the base colour whole, alpha included: the 0.5 does not carry over
  // to b.
  EXPECT_EQ(ui::ToHex(runs[1].style.color), "#FF0000FF");
}

TEST(Color, ParseRejectsMalformedValues) {
  // Covers an empty value, no digits, non-hex digits, an unknown name, and lengths of 2 and 7
  // digits.
  for (const char* bad : {"", "#", "#GG0000", "#12", "#1234567", "redd", "#FF00001"}) {
    EXPECT_FALSE(ui::ParseColor(bad).has_value()) << bad;
  }
  // Six digits carry no alpha, so the colour is opaque.
  EXPECT_EQ(ui::ParseColor("#FFEB04")->Pack(), 0xFFEB04FFu);
}

}  // namespace
