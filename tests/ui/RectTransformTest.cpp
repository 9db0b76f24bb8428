/*
 * Checks how anchors, pivot, anchored position and size delta turn into a rectangle on the canvas,
 * and that this rectangle stays in step with the object's scene position. The tests build small
 * trees, change inputs such as the parent's size, the object's position or its scale, and read the
 * result back in canvas coordinates. These start at the top left with y growing downwards, and a
 * root canvas is 720 x 1280.
 */
#include "UiTestSupport.h"

namespace {

using uitest::Node;
using uitest::UiTest;

struct RectCase {
  const char* name;
  // Anchors are fractions of the parent's size and the pivot is a fraction of the rectangle's own;
  // position and sizeDelta are in pixels.
  ui::Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
  ui::Rect expected;  // on the canvas; the panel is at (100, 200) with size 400 x 300
};

class RectTransformTest : public UiTest {};

TEST_F(RectTransformTest, AnchorsPivotAndPositionGiveTheCanvasRectangle) {
  // The size is the anchor span plus sizeDelta, and the pivot sits at the anchor point plus the
  // position. Stretched with margins: 400 - 20 = 380 wide and centred at x 300, so it starts at
  // 110. Bottom-right, inset: the pivot is at 500 - 10 = 490 and the 40 px box ends there, so it
  // starts at 450.
  const RectCase cases[] = {
      {"pinned top-left", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {50, 60}, {110, 220, 50, 60}},
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {250, 325, 100, 50}},
      {"bottom-right, inset", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {40, 40}, {450, 450, 40, 40}},
      {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {110, 220, 380, 260}},
      {"bottom strip", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 30}, {100, 470, 400, 30}},
      {"centre pivot at a corner anchor", {0, 0}, {0, 0}, {0.5f, 0.5f}, {0, 0}, {100, 100}, {50, 150, 100, 100}},
      {"partial horizontal stretch", {0.25f, 0.5f}, {0.75f, 0.5f}, {0, 0}, {5, 0}, {0, 20}, {205, 350, 200, 20}},
  };
  engine::Object* canvas = Canvas({Node("Panel", {uitest::Rect(100, 200, 400, 300)})});
  engine::Object* panel = canvas->Find("Panel");
  for (const RectCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case adds another child to the same panel; the rectangle depends on the parent and not
    // on siblings, so earlier cases can stay.
    engine::Object* o = engine::Object::Create(c.name, panel);
    ui::RectTransform* rt = o->AddComponent<ui::RectTransform>();
    rt->SetAnchors(c.anchorMin, c.anchorMax);
    rt->SetPivot(c.pivot);
    rt->SetSizeDelta(c.sizeDelta);
    rt->SetAnchoredPosition(c.position);
    EXPECT_EQ(rt->worldRect(), c.expected);
    // The object's scene position is its pivot on the canvas.
    const engine::Vec3 p = o->position();
    // In the centred case this is 250 + 100 x 0.5 = 300, the middle of the panel.
    EXPECT_FLOAT_EQ(p.x, c.expected.x + c.expected.w * c.pivot.x);
    EXPECT_FLOAT_EQ(p.y, c.expected.y + c.expected.h * c.pivot.y);
  }
}

TEST_F(RectTransformTest, MovingTheObjectMovesTheWidget) {
  engine::Object* canvas = Canvas({Node("Label", {uitest::Rect(50, 60, 100, 20)})});
  engine::Object* label = canvas->Find("Label");
  ui::RectTransform* rt = label->GetComponent<ui::RectTransform>();
  ASSERT_EQ(ui::WorldRect(label), (ui::Rect{50, 60, 100, 20}));

  // Code that moves objects (a rising label) moves the rectangle and its anchored position.
  const engine::Vec3 p = label->position();
  label->SetPosition({p.x, p.y - 30, 0});
  EXPECT_EQ(ui::WorldRect(label), (ui::Rect{50, 30, 100, 20}));
  EXPECT_EQ(rt->anchoredPosition(), (ui::Vec2{50, 30}));

  // The reverse direction: setting the anchored position must move the scene position too.
  rt->SetAnchoredPosition({0, 0});
  EXPECT_EQ(ui::WorldRect(label), (ui::Rect{0, 0, 100, 20}));
  EXPECT_FLOAT_EQ(label->position().x, 0.0f);
}

TEST_F(RectTransformTest, AChildFollowsItsAnchorsWhenTheParentIsResized) {
  engine::Object* canvas = Canvas({Node("Panel", {uitest::Rect(0, 0, 200, 100)},
                                        {Node("Corner", {{{"type", "RectTransform"},
                                                          {"anchor", "bottom-right"},
                                                          {"size", {20, 20}}}})})});
  engine::Object* panel = canvas->Find("Panel");
  EXPECT_EQ(ui::WorldRect(panel->Find("Corner")), (ui::Rect{180, 80, 20, 20}));
  panel->GetComponent<ui::RectTransform>()->SetSize({300, 150});
  // The corner is anchored to the bottom right with no offset, so it keeps its 20 px size and ends
  // at the new edges: 300 - 20 = 280 and 150 - 20 = 130.
  EXPECT_EQ(ui::WorldRect(panel->Find("Corner")), (ui::Rect{280, 130, 20, 20}));
}

TEST_F(RectTransformTest, TemplatePositionMarginsAndRootCanvas) {
  engine::Object* canvas = Build({{"name", "Canvas"},
                                  {"position", {333, 444}},
                                  {"components", {{{"type", "Canvas"}}, {{"type", "RectTransform"}, {"size", {5, 5}}}}},
                                  {"children",
                                   {{{"name", "Moved"}, {"position", {5, 7}}, {"components", {uitest::Rect(10, 10, 30, 30)}}},
                                    Node("Inset", {{{"type", "RectTransform"},
                                                    {"anchor", "stretch"},
                                                    {"margins", {10, 20, 30, 40}}}})}}});
  // A root canvas covers the canvas whatever its own settings.
  EXPECT_EQ(ui::WorldRect(canvas), (ui::Rect{0, 0, 720, 1280}));
  // A node's position adds to the anchored position of its rectangle.
  EXPECT_EQ(ui::WorldRect(canvas->Find("Moved")), (ui::Rect{15, 17, 30, 30}));
  // Margins run left, top, right, bottom: 720 - 10 - 30 = 680 wide and 1280 - 20 - 40 = 1220 high.
  EXPECT_EQ(ui::WorldRect(canvas->Find("Inset")), (ui::Rect{10, 20, 680, 1220}));
}

TEST_F(RectTransformTest, ObjectsWithoutRectangleCoverTheirParent) {
  engine::Object* canvas = Canvas({Node("Panel", {uitest::Rect(100, 100, 50, 40)})});
  engine::Object* plain = engine::Object::Create("Plain", canvas->Find("Panel"));
  EXPECT_EQ(ui::WorldRect(plain), (ui::Rect{100, 100, 50, 40}));
}

TEST_F(RectTransformTest, ScaleGrowsTheSubtreeAroundThePivot) {
  engine::Object* canvas = Canvas({Node("Box", {{{"type", "RectTransform"}, {"anchor", "top-left"},
                                                 {"pivot", {0.5, 0.5}}, {"anchoredPosition", {100, 100}},
                                                 {"size", {40, 40}}}},
                                        {Node("Child", {uitest::Rect(0, 0, 10, 10)})})});
  engine::Object* box = canvas->Find("Box");
  box->SetLocalScale({2, 2, 1});
  // The pivot stays at (100, 100) while the 40 px box becomes 80, so its corner moves from 80 to
  // 60. The child sits at that corner and doubles with it.
  EXPECT_EQ(ui::WorldRect(box), (ui::Rect{60, 60, 80, 80}));
  EXPECT_EQ(ui::WorldRect(box->Find("Child")), (ui::Rect{60, 60, 20, 20}));
}

}  // namespace
