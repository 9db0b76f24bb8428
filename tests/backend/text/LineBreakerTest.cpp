/*
 * Checks where text wraps and where the finished block is placed, without needing a real font. A
 * measuring function with fixed widths is wrapped in a FunctionMeasurer, so expected results can
 * be worked out by hand. Text is turned into styled runs, BreakLines cuts the runs into lines, and
 * LayoutText also positions them in a box. A table covers the wrapping rules; single tests cover
 * styles, sizes, tabs, broken bytes and anchors.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/text/LineBreaker.h"
#include "ui/text/RichText.h"
#include "ui/text/TextLayout.h"
#include "ui/text/Utf8.h"

namespace {

// Every ASCII character is half the font size wide, everything else a full em.
float FixedWidth(std::string_view text, const ui::TextStyle& style) {
  float width = 0;
  // Goes by decoded characters, not bytes, so a three-byte Chinese character counts once. At size
  // 10, 获得100金币 is 20 + 15 + 20 = 55 wide.
  for (char32_t c : ui::DecodeUtf8(text)) {
    width += c < 0x80 ? style.size * 0.5f : static_cast<float>(style.size);
  }
  return width;
}

ui::TextStyle Style(int size = 10) {
  ui::TextStyle s;
  s.size = size;
  return s;
}

// Returns only the visible text of each line; tags are parsed away and take no width.
std::vector<std::string> Lines(const std::string& rich, float width, int size = 10) {
  ui::FunctionMeasurer measurer(FixedWidth);
  std::vector<std::string> out;
  for (const auto& line : ui::BreakLines(ui::ParseRichText(rich, Style(size)), width, measurer)) {
    out.push_back(ui::VisibleText(line.runs));
  }
  return out;
}

struct BreakCase {
  const char* name;
  std::string text;
  float width;  // em = 10 px
  std::vector<std::string> lines;
};

class LineBreaking : public ::testing::TestWithParam<BreakCase> {};

TEST_P(LineBreaking, SplitsAsExpected) {
  const BreakCase& c = GetParam();
  EXPECT_EQ(Lines(c.text, c.width), c.lines);
}

// A line may fill the width exactly, and a width of 0 turns wrapping off. Closing marks may not
// begin a line: 一二三 fits in 30, but the comma after it does not, so 三 moves down with it. In
// many_closers, 丙 and its five marks move together and fill exactly 60. Opening marks may not end
// a line. A Latin word moves down whole and is cut only when it is wider than a line by itself:
// abcdefghij at 5 each gives four letters per 20.
const BreakCase kBreakCases[] = {
    {"cjk_any_point", "一二三四五六七", 30, {"一二三", "四五六", "七"}},
    {"fits_exactly", "一二三", 30, {"一二三"}},
    {"comma_not_at_line_start", "一二三，四五", 30, {"一二", "三，四", "五"}},
    {"full_stop_pair", "一二三。”四", 30, {"一二", "三。”", "四"}},
    {"ellipsis_stays", "等待中……好", 30, {"等待", "中……", "好"}},
    {"many_closers", "甲乙丙）》」』】丁", 60, {"甲乙", "丙）》」』】", "丁"}},
    {"opening_not_at_line_end", "一二《三》四", 30, {"一二", "《三》", "四"}},
    {"opening_quote", "说道“你好”", 40, {"说道“你", "好”"}},
    {"latin_words_at_spaces", "HP + 50 attack", 30, {"HP +", "50", "attack"}},
    {"latin_word_not_split", "abcdef gh", 40, {"abcdef", "gh"}},
    {"too_long_word_cut", "abcdefghij", 20, {"abcd", "efgh", "ij"}},
    {"mixed_cjk_latin", "获得100金币", 30, {"获得", "100金", "币"}},
    {"number_then_comma", "金币100，元宝", 40, {"金币", "100，元", "宝"}},
    {"newline_breaks", "第一行\n第二行", 100, {"第一行", "第二行"}},
    {"blank_line_kept", "一\n\n二", 100, {"一", "", "二"}},
    {"trailing_newline", "一\n", 100, {"一", ""}},
    {"crlf_is_one_break", "一\r\n二", 100, {"一", "二"}},
    {"no_wrap_width", "一二三四五六七八九十", 0, {"一二三四五六七八九十"}},
    {"indent_kept", "   当前", 100, {"   当前"}},
    {"trailing_space_dropped_at_wrap", "ab cd", 20, {"ab", "cd"}},
    {"ideographic_space_breaks", "一二\u3000三四", 30, {"一二", "三四"}},
    {"closing_after_space_stays", "word ，x", 35, {"word ，", "x"}},
    {"colour_span_keeps_word", "HP<color=red>50</color> x", 25, {"HP50", "x"}},
};

// The case name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Table, LineBreaking, ::testing::ValuesIn(kBreakCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LineBreaker, LinesKeepTheirStylesAndWidths) {
  ui::FunctionMeasurer measurer(FixedWidth);
  const auto runs = ui::ParseRichText("攻击<color=red>一二三</color>四", Style());
  // 攻击一二 fills the 40 exactly, so the break falls inside the red span. The span is split into two
  // runs, and both must stay red.
  const auto lines = ui::BreakLines(runs, 40, measurer);
  ASSERT_EQ(lines.size(), 2u);
  ASSERT_EQ(lines[0].runs.size(), 2u);
  EXPECT_EQ(lines[0].runs[0].text, "攻击");
  EXPECT_EQ(lines[0].runs[1].text, "一二");
  EXPECT_EQ(lines[0].runs[1].style.color.Pack(), 0xFF0000FFu);
  EXPECT_FLOAT_EQ(lines[0].width, 40);
  ASSERT_EQ(lines[1].runs.size(), 2u);
  EXPECT_EQ(lines[1].runs[0].text, "三");
  EXPECT_EQ(lines[1].runs[0].style.color.Pack(), 0xFF0000FFu);
  EXPECT_EQ(lines[1].runs[1].text, "四");
  EXPECT_FLOAT_EQ(lines[1].width, 20);
}

TEST(LineBreaker, LineSizeIsTheLargestFontOnIt) {
  ui::FunctionMeasurer measurer(FixedWidth);
  const auto runs = ui::ParseRichText("小<size=30>大</size>\n\n<size=16>中</size>", Style());
  // With no wrapping, the three lines come from the two newlines alone.
  const auto lines = ui::BreakLines(runs, 0, measurer);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].size, 30);
  EXPECT_EQ(lines[1].size, 10);  // the empty line takes the size of its break
  EXPECT_EQ(lines[2].size, 16);
}

TEST(LineBreaker, TabIsFourSpaces) {
  ui::FunctionMeasurer measurer(FixedWidth);
  const auto lines = ui::BreakLines(ui::PlainRuns("a\tb", Style()), 0, measurer);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(ui::VisibleText(lines[0].runs), "a    b");
  // 5 for each letter and 4 x 5 for the tab.
  EXPECT_FLOAT_EQ(lines[0].width, 30);
}

TEST(LineBreaker, MalformedUtf8NeverStalls) {
  ui::FunctionMeasurer measurer(FixedWidth);
  // The literal is in pieces because a hex escape would otherwise swallow the a or b after it. E4
  // B8 is a three-byte character cut short, and the next three bytes are invalid too; each bad
  // byte becomes one U+FFFD. The narrow width forces wraps between them, so joining the lines
  // shows that nothing is lost or repeated.
  const std::string bad = "\xE4\xB8" "a\xFF\xC0\x80" "b";
  const auto lines = ui::BreakLines(ui::PlainRuns(bad, Style()), 15, measurer);
  std::string joined;
  for (const auto& line : lines) joined += ui::VisibleText(line.runs);
  EXPECT_EQ(ui::DecodeUtf8(joined),
            (std::u32string{0xFFFD, 0xFFFD, U'a', 0xFFFD, 0xFFFD, 0xFFFD, U'b'}));
}

struct AnchorCase {
  ui::TextAnchor anchor;
  float x;
  float y;
};

TEST(TextLayout, AnchorsPlaceTheBlock) {
  ui::FunctionMeasurer measurer(FixedWidth);
  const auto runs = ui::PlainRuns("一二", Style());
  const AnchorCase cases[] = {
      {ui::TextAnchor::UpperLeft, 0, 0},     {ui::TextAnchor::UpperCenter, 40, 0},
      {ui::TextAnchor::UpperRight, 80, 0},   {ui::TextAnchor::MiddleCenter, 40, 44},
      {ui::TextAnchor::LowerRight, 80, 88},  {ui::TextAnchor::LowerLeft, 0, 88},
  };
  for (const auto& c : cases) {
    ui::LayoutOptions options;
    options.width = 100;
    options.height = 100;
    options.anchor = c.anchor;
    const auto layout = ui::LayoutText(runs, options, measurer);
    ASSERT_EQ(layout.lines.size(), 1u);
    EXPECT_FLOAT_EQ(layout.lines[0].x, c.x) << static_cast<int>(c.anchor);
    EXPECT_FLOAT_EQ(layout.lines[0].y, c.y) << static_cast<int>(c.anchor);
  }
}

TEST(TextLayout, CentredLinesEachCentre) {
  ui::FunctionMeasurer measurer(FixedWidth);
  ui::LayoutOptions options;
  options.width = 40;
  options.anchor = ui::TextAnchor::UpperCenter;
  options.line_spacing = 2.0f;
  const auto layout = ui::LayoutText(ui::PlainRuns("一二三四五六", Style()), options, measurer);
  // Four characters fill the 40, and the remaining two are 20 wide, so the second line starts at
  // 10. Each line is 10 x 1.2 x 2 = 24 high.
  ASSERT_EQ(layout.lines.size(), 2u);
  EXPECT_FLOAT_EQ(layout.lines[0].x, 0);
  EXPECT_FLOAT_EQ(layout.lines[1].x, 10);
  EXPECT_FLOAT_EQ(layout.lines[1].y, 24);
  EXPECT_FLOAT_EQ(layout.height, 48);
}

}  // namespace
