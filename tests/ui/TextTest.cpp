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
  t->SetVerticalOverflow(ui::VerticalOverflow::Truncate);
  EXPECT_EQ(Lines(t->layout()), std::vector<std::string>{"一二三四"});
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
  EXPECT_EQ(ui::ToHex(runs[1].style.color), "#00FF00FF");
  EXPECT_EQ(t->visibleText(), "获得金币x10");
  t->SetRichText(false);
  EXPECT_EQ(t->visibleText(), "获得<color=#00FF00>金币</color>x10");
}

TEST_F(TextTest, PreferredSizeIsTheUnwrappedWidthAndTheWrappedHeight) {
  ui::Text* t = Label("一二三四五六", 40, 10);
  EXPECT_EQ(t->preferredSize(), (ui::Vec2{60, 40}));
  EXPECT_FLOAT_EQ(t->preferredHeightFor(30), 40.0f);
  EXPECT_FLOAT_EQ(t->preferredHeightFor(100), 20.0f);
}

}  // namespace
