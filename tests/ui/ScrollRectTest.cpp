/*
 * Checks a vertical scroll view: how drags, the wheel, the normalized position and inertia move
 * the content, and how clipping affects taps. The fixture nests 1000 px of content in a 300 px
 * view, with a button at each end of the content. Results are read as the content's top edge on
 * the canvas, where 0 shows the start and -700 the end.
 */
#include "UiTestSupport.h"

namespace {

using nlohmann::json;
using uitest::Node;
using uitest::UiTest;

class ScrollRectTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // Inertia is off here so that a drag ends exactly where the finger leaves it; the inertia test
    // turns it on again.
    canvas = Canvas({Node("Scroll View", {uitest::Rect(0, 0, 200, 300), json{{"type", "Image"}},
                                          json{{"type", "ScrollRect"}, {"horizontal", false}, {"inertia", false}}},
                          {Node("Viewport", {json{{"type", "RectTransform"}, {"anchor", "stretch"}}, json{{"type", "Image"}}},
                                {Node("Content", {json{{"type", "RectTransform"}, {"anchor", "stretch-top"}, {"pivot", {0, 0}},
                                                       {"size", {0, 1000}}}},
                                      {uitest::ButtonNode("Row", 0, 0, 200, 50),
                                       uitest::ButtonNode("LastRow", 0, 950, 200, 50)})})})});
    scroll = canvas->Find("Scroll View")->GetComponent<ui::ScrollRect>();
    content = canvas->Find("Scroll View/Viewport/Content");
    row = content->Find("Row")->GetComponent<ui::Button>();
    row->onClick.AddListener([this] { ++clicks; });
  }
  float ContentTop() { return ui::WorldRect(content).y; }

  engine::Object* canvas = nullptr;
  engine::Object* content = nullptr;
  ui::ScrollRect* scroll = nullptr;
  ui::Button* row = nullptr;
  int clicks = 0;
};

TEST_F(ScrollRectTest, DraggingMovesTheContentWithinItsBounds) {
  struct Step {
    float dy;
    float top;
  };
  // 1000 px of content in a 300 px view: the top may go from 0 up to -700.
  const Step steps[] = {{-100, -100}, {60, -40}, {200, 0}, {-2000, -700}, {-50, -700}, {350, -350}};
  // The steps build on each other: -100 + 60 = -40, then +200 stops at 0, -2000 stops at -700, and
  // +350 from there gives -350.
  for (const Step& s : steps) {
    driver.Drag("Canvas/Scroll View", {0, s.dy});
    EXPECT_FLOAT_EQ(ContentTop(), s.top) << "after a drag of " << s.dy;
  }
  // The drag started on the row, but a drag is not a click.
  EXPECT_EQ(clicks, 0);
  EXPECT_FLOAT_EQ(ui::WorldRect(content).x, 0.0f);  // horizontal scrolling is off
}

TEST_F(ScrollRectTest, TheWheelScrollsBySensitivityAndClamps) {
  // One notch moves the content 40 px, so 30 notches would be 1200 px and are cut at -700; 2
  // notches back give -620.
  driver.Wheel("Canvas/Scroll View", {0, -1});
  EXPECT_FLOAT_EQ(ContentTop(), -40.0f);
  driver.Wheel("Canvas/Scroll View", {0, -30});
  EXPECT_FLOAT_EQ(ContentTop(), -700.0f);
  driver.Wheel("Canvas/Scroll View", {0, 2});
  EXPECT_FLOAT_EQ(ContentTop(), -620.0f);
  driver.Wheel("Canvas/Scroll View", {0, 100});
  EXPECT_FLOAT_EQ(ContentTop(), 0.0f);
}

TEST_F(ScrollRectTest, NormalizedPositionOneIsTheTop) {
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
  scroll->SetVerticalNormalizedPosition(0.0f);
  EXPECT_FLOAT_EQ(ContentTop(), -700.0f);
  // The value runs over the 700 px of travel: top = -(1 - value) x 700, so 0.5 gives -350.
  scroll->SetVerticalNormalizedPosition(0.5f);
  EXPECT_FLOAT_EQ(ContentTop(), -350.0f);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.5f);
}

TEST_F(ScrollRectTest, ContentThatShrinksIsPulledBackAndRowsOutsideTheViewCannotBeTapped) {
  scroll->SetVerticalNormalizedPosition(0.0f);
  content->GetComponent<ui::RectTransform>()->SetSizeDelta({0, 500});
  // With 500 px of content the travel is just 200, so the old top of -700 has to come back to
  // -200.
  ui::RunLayout(canvas);
  EXPECT_FLOAT_EQ(ContentTop(), -200.0f);
  // The row is above the view now: the view clips it away from a finger.
  EXPECT_NE(router.PressTargetAt({100, 10}), row->object());
  scroll->SetVerticalNormalizedPosition(1.0f);
  driver.Tap("Canvas/Scroll View/Viewport/Content/Row");
  EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollRectTest, TheDriverWheelsARowOutsideTheViewIntoViewBeforeItTaps) {
  int lastClicks = 0;
  content->Find("LastRow")->GetComponent<ui::Button>()->onClick.AddListener([&] { ++lastClicks; });
  // Below the view a finger cannot reach it ...
  EXPECT_NE(router.PressTargetAt({100, 975}), content->Find("LastRow"));
  // ... so the driver scrolls first, with whole wheel notches, as far as the row needs.
  EXPECT_TRUE(driver.Tap("Canvas/Scroll View/Viewport/Content/LastRow").reached);
  EXPECT_EQ(lastClicks, 1);
  // This is 17 notches of 40 px. At -640 the middle of the row is still at 975 - 640 = 335, below
  // the 300 px view; at -680 it is at 295 and can be tapped.
  EXPECT_FLOAT_EQ(ContentTop(), -680.0f);
  // And back up to the first row.
  EXPECT_TRUE(driver.Tap("Canvas/Scroll View/Viewport/Content/Row").reached);
  EXPECT_EQ(clicks, 1);
  EXPECT_FLOAT_EQ(ContentTop(), 0.0f);
}

TEST_F(ScrollRectTest, WithInertiaTheContentGlidesOnAndStopsAtTheEnd) {
  scroll->SetInertia(true);
  driver.Drag("Canvas/Scroll View", {0, -200}, 2);
  // Taken once the finger is up, so movement beyond this value comes from inertia alone.
  const float released = ContentTop();
  driver.StepFrames(3);
  EXPECT_LT(ContentTop(), released);
  driver.StepFrames(300);
  EXPECT_FLOAT_EQ(ContentTop(), -700.0f);
  // Reaching the end must also stop the glide, not just hold the content in place.
  EXPECT_EQ(scroll->velocity().y, 0.0f);
}

}  // namespace
