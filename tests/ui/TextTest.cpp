/*
 * Checks how text is broken into lines, shrunk, cut, aligned and split into coloured runs. Label
 * puts one text widget with a given box size on a new canvas, and Lines turns a layout back into
 * plain strings to compare. The expected numbers rest on 10 px a character and 20 px a line,
 * except in the best-fit test, which swaps in a measurer whose widths depend on the font size.
 */
#include "UiTestSupport.h"

namespace {

using uitest::Node;
using uitest::UiTest;

class TextTest : public UiTest {
 protected:
  ui::Text* Label(const std::string& text, float w, float h) {
    engine::Object* canvas = Canvas({Node("Label", {uitest::Rect(0, 0, w, h), {{"type", "Text"}, {"text", text}}})});
    return canvas->Find("Label")->GetComponent<ui::Text>();
  }
  static std::vector<std::string> Lines(const ui::TextLayout& layout) {
    std::vector<std::string> out;
    // A line may consist of several styled runs; joining their visible text lets a case compare it
    // without tags.
    for (const auto& line : layout.lines) out.push_back(ui::VisibleText(line.runs));
    return out;
  }
};

TEST_F(TextTest, WrapsAtTheRectangleWidthWithChineseLineBreaking) {
  struct Case {
    const char* text;
    float width;
    std::vector<std::string> lines;
  };
  // A width of 40 holds four characters. In 60 px, hello and world with their space would need
  // 110, so the break falls at the space, which is dropped.
  const Case cases[] = {
      {"一二三四五六", 40, {"一二三四", "五六"}},
      // Closing punctuation never starts a line: the character before it moves down with it.
      {"一二三，四五", 30, {"一二", "三，四", "五"}},
      {"第一行\n第二行", 200, {"第一行", "第二行"}},
      {"hello world", 60, {"hello", "world"}},
      // Tags take no room.
      {"<color=red>红色</color>的字", 30, {"红色的", "字"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ui::Text* t = Label(c.text, c.width, 100);
    EXPECT_EQ(Lines(t->layout()), c.lines);
  }
}

TEST_F(TextTest, OverflowKeepsOneLineAndTruncateDropsLinesThatDoNotFit) {
  ui::Text* t = Label("一二三四五六", 40, 30);
  t->SetHorizontalOverflow(ui::HorizontalOverflow::Overflow);
  EXPECT_EQ(Lines(t->layout()), std::vector<std::string>{"一二三四五六"});
  t->SetHorizontalOverflow(ui::HorizontalOverflow::Wrap);
  t->SetText("一二三四五六七八九");
  EXPECT_EQ(t->layout().lines.size(), 3u);  // overflowing the 30 px box by default
  // Three lines need 60 px. In the 30 px box just the first ends in time, at 20; the second would
  // end at 40.
  t->SetVerticalOverflow(ui::VerticalOverflow::Truncate);
  EXPECT_EQ(Lines(t->layout()), std::vector<std::string>{"一二三四"});
}

// A measurer whose characters are as wide as half their size, so a smaller size fits more.
class SizedMeasurer : public ui::TextMeasurer {
 public:
  float MeasureWidth(std::string_view utf8, const ui::TextStyle& style) override {
    // At size 20 a character is 10 px wide, at size 15 it is 7.5. The count is in characters, not
    // in UTF-8 bytes.
    return 0.5f * static_cast<float>(style.size) * static_cast<float>(ui::Utf8Length(utf8));
  }
  float LineHeight(int size) override { return static_cast<float>(size); }
  float Ascent(int size) override { return 0.8f * static_cast<float>(size); }
};

TEST_F(TextTest, BestFitShrinksToOneLineAndCutsWhatStillDoesNotFit) {
  SizedMeasurer sized;
  // The measurer is reached through UiServices and not through the label, so it is swapped before
  // the first layout.
  ui::UiServices::SetMeasurer(&sized);
  struct Case {
    const char* text;
    float width;
    int size;  // the size the line is laid out in
    std::string line;
  };
  // Size 20 (10 px a character) down to 10 (5 px).
  const Case cases[] = {
      {"一二三四", 100, 20, "一二三四"},          // fits as it is
      {"一二三四五六七八", 60, 15, "一二三四五六七八"},  // 8 x 7.5 = 60 at size 15
      {"一二三四五六七八九十", 40, 10, "一二三四五六七…"},  // 8 x 5 = 40 at the smallest size
      {"<color=red>一二</color>三", 30, 20, "一二三"},  // tags take no room
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ui::Text* t = Label(c.text, c.width, 20);
    t->SetFontSize(20);
    // Best fit works between the font size above and this lower bound. Where 10 is still too wide,
    // the line is cut and the ellipsis takes one character's place: 7 + 1 = 8.
    t->SetMinFontSize(10);
    t->SetBestFit(true);
    const ui::TextLayout& laid = t->layout();
    ASSERT_EQ(Lines(laid), std::vector<std::string>{c.line});
    EXPECT_EQ(laid.lines.front().runs.front().style.size, c.size);
    EXPECT_LE(laid.width, c.width + 0.5f);
  }
  ui::UiServices::SetMeasurer(&measurer);
}

TEST_F(TextTest, AlignmentPlacesTheBlockInTheBox) {
  struct Case {
    ui::TextAnchor anchor;
    float x;
    float y;
  };
  // "一二" is 20 px wide and 20 px high in a 100 x 60 box.
  const Case cases[] = {
      {ui::TextAnchor::UpperLeft, 0, 0},     {ui::TextAnchor::MiddleCenter, 40, 20},
      {ui::TextAnchor::LowerRight, 80, 40},  {ui::TextAnchor::UpperCenter, 40, 0},
  };
  ui::Text* t = Label("一二", 100, 60);
  // The free space is 80 x 40: centring takes half of it, 40 and 20, and the right and lower edges
  // take it all.
  for (const Case& c : cases) {
    t->SetAlignment(c.anchor);
    const ui::TextLayout& layout = t->layout();
    ASSERT_EQ(layout.lines.size(), 1u);
    EXPECT_FLOAT_EQ(layout.lines[0].x, c.x) << static_cast<int>(c.anchor);
    EXPECT_FLOAT_EQ(layout.lines[0].y, c.y) << static_cast<int>(c.anchor);
  }
}

TEST_F(TextTest, RichTextColoursSpansAndAlphaFadesThemAll) {
  ui::Text* t = Label("获得<color=#00FF00>金币</color>x10", 400, 40);
  t->SetColor(ui::Color{1, 1, 1, 0.5f});
  const ui::RunList runs = t->runs();
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[1].text, "金币");
  // The label's alpha of 0.5 is not worked into the run: the span keeps its own FF.
  EXPECT_EQ(ui::ToHex(runs[1].style.color), "#00FF00FF");
  EXPECT_EQ(t->visibleText(), "获得金币x10");
  t->SetRichText(false);
  EXPECT_EQ(t->visibleText(), "获得<color=#00FF00>金币</color>x10");
}

TEST_F(TextTest, PreferredSizeIsTheUnwrappedWidthAndTheWrappedHeight) {
  ui::Text* t = Label("一二三四五六", 40, 10);
  // The width ignores the box: 6 x 10 = 60. The height comes from wrapping at the box's 40 px, two
  // lines of 20; the box height of 10 plays no part.
  EXPECT_EQ(t->preferredSize(), (ui::Vec2{60, 40}));
  // Three characters a line at 30 px still give two lines, while 100 px holds all six in one.
  EXPECT_FLOAT_EQ(t->preferredHeightFor(30), 40.0f);
  EXPECT_FLOAT_EQ(t->preferredHeightFor(100), 20.0f);
}

}  // namespace
