/*
 * Checks the rectangles that column, row and grid groups give their children, and how a size
 * fitter grows a group around them. Container builds a canvas holding one group with equal
 * children and runs the layout once; RectOf then reads a child's place by its index. Tests that
 * change the tree afterwards run the layout again before they compare. Coordinates start at the
 * top left, with y growing downwards.
 */
#include "UiTestSupport.h"

namespace {

using nlohmann::json;
using uitest::Node;
using uitest::UiTest;

class LayoutGroupTest : public UiTest {
 protected:
  // A container at (0, 0) of the given size with `count` children of 50 x 30 under it.
  engine::Object* Container(json group, float w, float h, int count) {
    // Starts as an array so that a count of 0 gives an empty child list rather than a JSON null.
    json kids = json::array();
    for (int i = 0; i < count; ++i) kids.push_back(Node("C" + std::to_string(i), {uitest::Rect(0, 0, 50, 30)}));
    engine::Object* canvas = Canvas({Node("List", {uitest::Rect(0, 0, w, h), std::move(group)}, kids)});
    engine::Object* list = canvas->Find("List");
    // The children are all built at (0, 0); this first pass moves them to their places.
    ui::RunLayout(canvas);
    return list;
  }
  ui::Rect RectOf(engine::Object* list, int i) { return ui::WorldRect(list->Find("C" + std::to_string(i))); }
};

TEST_F(LayoutGroupTest, VerticalAndHorizontalGroupsStackTheirChildren) {
  struct Case {
    const char* name;
    json group;
    std::vector<ui::Rect> expected;
  };
  // In the first column each child starts 30 + 4 below the last: 10, 44, 78. The centred column is
  // 90 high, so it starts at (200 - 90) / 2 = 55. The row from the right is 3 x 50 + 2 x 10 = 170
  // wide and starts at 200 - 170 = 30. In the reversed row the last child comes first.
  const Case cases[] = {
      {"column with padding and spacing",
       {{"type", "VerticalLayoutGroup"}, {"padding", {5, 10, 0, 0}}, {"spacing", 4}},
       {{5, 10, 50, 30}, {5, 44, 50, 30}, {5, 78, 50, 30}}},
      {"column centred",
       {{"type", "VerticalLayoutGroup"}, {"childAlignment", "MiddleCenter"}},
       {{75, 55, 50, 30}, {75, 85, 50, 30}, {75, 115, 50, 30}}},
      {"column with controlled, expanded width",
       {{"type", "VerticalLayoutGroup"}, {"childControlWidth", true}, {"childForceExpandWidth", true},
        {"padding", 10}},
       {{10, 10, 180, 30}, {10, 40, 180, 30}, {10, 70, 180, 30}}},
      {"row from the right",
       {{"type", "HorizontalLayoutGroup"}, {"spacing", 10}, {"childAlignment", "UpperRight"}},
       {{30, 0, 50, 30}, {90, 0, 50, 30}, {150, 0, 50, 30}}},
      {"row reversed",
       {{"type", "HorizontalLayoutGroup"}, {"reverseArrangement", true}},
       {{100, 0, 50, 30}, {50, 0, 50, 30}, {0, 0, 50, 30}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Object* list = Container(c.group, 200, 200, 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(RectOf(list, i), c.expected[static_cast<std::size_t>(i)]) << i;
    // Removes the whole canvas, not just the list, and flushes the pending destruction so that the
    // next case starts without it.
    list->parent()->Destroy();
    engine.FlushDestroyed();
  }
}

TEST_F(LayoutGroupTest, InactiveAndIgnoredChildrenTakeNoPlace) {
  engine::Object* list = Container({{"type", "VerticalLayoutGroup"}}, 200, 200, 3);
  // With C0 inactive and C1 ignored, C2 is the one child left to place and moves from y 60 to the
  // top.
  list->Find("C0")->SetActive(false);
  list->Find("C1")->AddComponent<ui::LayoutElement>()->ignoreLayout = true;
  ui::RunLayout(list);
  EXPECT_EQ(RectOf(list, 2), (ui::Rect{0, 0, 50, 30}));
}

TEST_F(LayoutGroupTest, AChildMovedByCodeStaysUntilTheLayoutChanges) {
  engine::Object* list = Container({{"type", "VerticalLayoutGroup"}}, 200, 200, 2);
  engine::Object* first = list->Find("C0");
  const engine::Vec3 p = first->localPosition();
  first->SetLocalPosition({p.x, p.y - 15, 0});  // a label rising
  driver.StepFrames(2);
  // Running the layout again with nothing changed must keep the child at y -15; otherwise each
  // pass would undo a move made by code.
  ui::RunLayout(list);
  EXPECT_EQ(RectOf(list, 0), (ui::Rect{0, -15, 50, 30}));
  // A new child changes the places: everyone is put back in line.
  Build(Node("C2", {uitest::Rect(0, 0, 50, 30)}), list);
  ui::RunLayout(list);
  EXPECT_EQ(RectOf(list, 0), (ui::Rect{0, 0, 50, 30}));
  EXPECT_EQ(RectOf(list, 2), (ui::Rect{0, 60, 50, 30}));
}

TEST_F(LayoutGroupTest, GridFillsRowsByConstraintOrWidth) {
  struct Case {
    const char* name;
    json group;
    float width;
    int cells;
    std::vector<std::pair<int, ui::Rect>> expected;
  };
  // Filling by rows, cell i goes to row i / columns and column i % columns. With 3 columns, cell 6
  // is in row 2, column 0: y = 3 + 2 x (40 + 6) = 95. At 100 px, 3 x 30 + 2 x 5 fits exactly, so
  // cell 3 starts a new row. With the vertical axis the 2 rows fill first, so cell 2 opens the
  // second column.
  const Case cases[] = {
      {"fixed 3 columns",
       {{"type", "GridLayoutGroup"}, {"cellSize", {40, 40}}, {"spacing", {5, 6}},
        {"constraint", "FixedColumnCount"}, {"constraintCount", 3}, {"padding", {2, 3, 0, 0}}},
       400, 7,
       {{0, {2, 3, 40, 40}}, {2, {92, 3, 40, 40}}, {3, {2, 49, 40, 40}}, {6, {2, 95, 40, 40}}}},
      {"as many columns as fit 100 px",
       {{"type", "GridLayoutGroup"}, {"cellSize", {30, 20}}, {"spacing", {5, 0}}},
       100, 4,
       {{0, {0, 0, 30, 20}}, {1, {35, 0, 30, 20}}, {2, {70, 0, 30, 20}}, {3, {0, 20, 30, 20}}}},
      {"column first",
       {{"type", "GridLayoutGroup"}, {"cellSize", {10, 10}}, {"startAxis", "Vertical"},
        {"constraint", "FixedRowCount"}, {"constraintCount", 2}},
       100, 3,
       {{0, {0, 0, 10, 10}}, {1, {0, 10, 10, 10}}, {2, {10, 0, 10, 10}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Object* list = Container(c.group, c.width, 300, c.cells);
    for (const auto& [i, r] : c.expected) EXPECT_EQ(RectOf(list, i), r) << i;
    list->parent()->Destroy();
    engine.FlushDestroyed();
  }
}

TEST_F(LayoutGroupTest, SizeFitterGrowsABagGridWithItsCells) {
  engine::Object* list = Container({{"type", "GridLayoutGroup"},
                                    {"cellSize", {100, 100}},
                                    {"spacing", {10, 10}},
                                    {"padding", 10},
                                    {"constraint", "FixedColumnCount"},
                                    {"constraintCount", 5}},
                                   540, 50, 12);
  // Just the height is fitted; the width stays at the given 540, which is 5 x 100 + 4 x 10 + 20.
  list->AddComponent<ui::ContentSizeFitter>()->verticalFit = ui::ContentSizeFitter::FitMode::PreferredSize;
  ui::RunLayout(list);
  // 12 cells in rows of 5: 3 rows, 3 x 100 + 2 x 10 + 20 of padding.
  EXPECT_FLOAT_EQ(ui::WorldRect(list).h, 340.0f);
  EXPECT_FLOAT_EQ(ui::WorldRect(list).w, 540.0f);

  // The third row holds 2 cells and takes 3 of these; the last one opens a fourth row: 4 x 100 + 3
  // x 10 + 20 = 450.
  for (int i = 0; i < 4; ++i) engine::Object::Create("extra", list)->AddComponent<ui::RectTransform>();
  ui::RunLayout(list);
  EXPECT_FLOAT_EQ(ui::WorldRect(list).h, 450.0f);  // 16 cells: 4 rows
}

TEST_F(LayoutGroupTest, FittedColumnOfWrappedTextGrowsWithTheText) {
  // The lines are built 10 px wide, so the group must widen them to 100 before their wrapped
  // heights are of use.
  engine::Object* canvas = Canvas(
      {Node("Log", {uitest::Rect(0, 0, 100, 10),
                    {{"type", "VerticalLayoutGroup"}, {"childControlWidth", true}, {"childForceExpandWidth", true},
                     {"childControlHeight", true}, {"spacing", 5}},
                    {{"type", "ContentSizeFitter"}, {"verticalFit", "PreferredSize"}}},
            {Node("Line1", {uitest::Rect(0, 0, 10, 10), {{"type", "Text"}, {"text", "一二三四五六七八九十十一十二"}}}),
             Node("Line2", {uitest::Rect(0, 0, 10, 10), {{"type", "Text"}, {"text", "短"}}})})});
  ui::RunLayout(canvas);
  engine::Object* log = canvas->Find("Log");
  // Twelve characters of 10 px wrap into two lines of 20 px at the column's width of 100.
  EXPECT_EQ(ui::WorldRect(log->Find("Line1")), (ui::Rect{0, 0, 100, 40}));
  EXPECT_EQ(ui::WorldRect(log->Find("Line2")), (ui::Rect{0, 45, 100, 20}));
  // 40 for Line1, 5 of spacing and 20 for Line2; the fitter replaces the height of 10 the node was
  // built with.
  EXPECT_FLOAT_EQ(ui::WorldRect(log).h, 65.0f);
}

}  // namespace
