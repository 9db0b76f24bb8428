/*
 * Checks which object a touch ends up at when several overlap. Some tests send raw pointer events
 * or raycasts to the router at chosen points, others let the driver tap an object by its path and
 * look at the result. Clicks are counted per object through listeners that Count attaches, so
 * Count must be called for a button before its touches are sent. The cases cover sibling order,
 * hidden objects, masks, canvas sorting order and canvas groups.
 */
#include "UiTestSupport.h"

namespace {

using nlohmann::json;
using uitest::ButtonNode;
using uitest::Node;
using uitest::UiTest;

class TouchRoutingTest : public UiTest {
 protected:
  // Looks up with find instead of the index operator, so asking about an object that was never
  // clicked gives 0 without adding an entry.
  int Clicks(engine::Object* o) {
    auto it = clicks.find(o);
    return it == clicks.end() ? 0 : it->second;
  }
  // The object must carry a Button, since the component is used without a null check.
  void Count(engine::Object* o) {
    o->GetComponent<ui::Button>()->onClick.AddListener([this, o] { ++clicks[o]; });
  }
  std::map<engine::Object*, int> clicks;
};

TEST_F(TouchRoutingTest, TheTopmostTargetReceivesTheTouch) {
  engine::Object* canvas = Canvas({ButtonNode("Back", 0, 0, 400, 400), ButtonNode("Front", 100, 100, 100, 100)});
  engine::Object* back = canvas->Find("Back");
  engine::Object* front = canvas->Find("Front");
  Count(back);
  Count(front);
  // Front covers 100 to 200 on both axes, so (150, 150) lies in both buttons, while (50, 50) lies
  // in Back alone.
  router.PointerDown({150, 150});
  router.PointerUp({150, 150});
  router.PointerDown({50, 50});
  router.PointerUp({50, 50});
  EXPECT_EQ(Clicks(front), 1);
  EXPECT_EQ(Clicks(back), 1);

  // A later sibling is drawn on top and touched first.
  front->SetAsFirstSibling();
  // Front now comes before Back among the siblings, so the same point that clicked Front goes to
  // Back and raises its count from 1 to 2.
  router.PointerDown({150, 150});
  router.PointerUp({150, 150});
  EXPECT_EQ(Clicks(back), 2);

  // A hidden object neither receives nor blocks.
  back->SetActive(false);
  router.PointerDown({150, 150});
  router.PointerUp({150, 150});
  EXPECT_EQ(Clicks(front), 2);
}

TEST_F(TouchRoutingTest, AFullSizeMaskBlocksWhatLiesBehindIt) {
  // Sibling order decides the outcome: Popup comes after OkButton, so its stretched Mask covers
  // that button, but Close comes after Mask and stays reachable.
  engine::Object* canvas = Canvas({ButtonNode("OkButton", 100, 100, 100, 100),
                                   Node("Popup", {{{"type", "RectTransform"}, {"anchor", "stretch"}}},
                                        {Node("Mask", {{{"type", "RectTransform"}, {"anchor", "stretch"}},
                                                       {{"type", "Image"}, {"color", {0, 0, 0, 0.5}}}}),
                                         ButtonNode("Close", 300, 300, 50, 50)})});
  Count(canvas->Find("OkButton"));
  Count(canvas->Find("Popup/Close"));
  const ui::TestDriver::TapResult r = driver.Tap("Canvas/OkButton");
  EXPECT_FALSE(r.reached);
  EXPECT_EQ(r.hit, canvas->Find("Popup/Mask"));
  EXPECT_EQ(Clicks(canvas->Find("OkButton")), 0);
  EXPECT_TRUE(driver.Tap("Canvas/Popup/Close").reached);

  canvas->Find("Popup")->SetActive(false);
  // Hiding the parent takes Mask out of the way too, so the count goes from 0 to 1.
  EXPECT_TRUE(driver.Tap("Canvas/OkButton").reached);
  EXPECT_EQ(Clicks(canvas->Find("OkButton")), 1);
}

TEST_F(TouchRoutingTest, TextIsNotATargetAndTouchesGoUpToTheButton) {
  engine::Object* canvas = Canvas(
      {ButtonNode("Ok", 0, 0, 200, 100, {Node("Text", {{{"type", "RectTransform"}, {"anchor", "stretch"}},
                                                       {{"type", "Text"}, {"text", "确定"}}})}),
       Node("Label", {uitest::Rect(0, 0, 200, 100), {{"type", "Text"}, {"text", "over the button"}}})});
  Count(canvas->Find("Ok"));
  // Label is a later sibling with the same rectangle as the button, so the tap would stop there if
  // text were a target.
  EXPECT_TRUE(driver.Tap("Canvas/Ok/Text").reached);
  EXPECT_EQ(Clicks(canvas->Find("Ok")), 1);
}

TEST_F(TouchRoutingTest, CanvasSortingOrderBeatsTreeOrder) {
  // Built without the Canvas helper, which sets no sorting order. Top comes first, so tree order
  // alone would put Bottom in front.
  Build(Node("Top", {{{"type", "Canvas"}, {"sortingOrder", 5}}}, {ButtonNode("A", 0, 0, 100, 100)}));
  Build(Node("Bottom", {{{"type", "Canvas"}, {"sortingOrder", 1}}}, {ButtonNode("B", 0, 0, 100, 100)}));
  EXPECT_EQ(router.Raycast({50, 50}), driver.Find("Top/A"));
  // The list runs from front to back, so its first element matches what Raycast returns.
  EXPECT_EQ(router.RaycastAll({50, 50}), (std::vector<engine::Object*>{driver.Find("Top/A"), driver.Find("Bottom/B")}));
  driver.Find("Bottom")->GetComponent<ui::Canvas>()->SetSortingOrder(9);
  EXPECT_EQ(router.Raycast({50, 50}), driver.Find("Bottom/B"));
}

TEST_F(TouchRoutingTest, MasksClipTouchesAndCanvasGroupsCanLetThemThrough) {
  engine::Object* canvas = Canvas({ButtonNode("Behind", 0, 0, 400, 400),
                                   Node("View", {uitest::Rect(0, 0, 100, 100), {{"type", "Mask"}}},
                                        {ButtonNode("Inside", 0, 0, 300, 300)})});
  // The part of "Inside" that the mask cuts off is not there for a finger.
  EXPECT_EQ(router.PressTargetAt({50, 50}), canvas->Find("View/Inside"));
  // This point is within the 300 by 300 rectangle of Inside but outside the 100 by 100 View that
  // clips it.
  EXPECT_EQ(router.PressTargetAt({200, 200}), canvas->Find("Behind"));

  // The group sits on View, yet its setting also covers the child button, so the touch falls
  // through to Behind.
  canvas->Find("View")->AddComponent<ui::CanvasGroup>()->SetBlocksRaycasts(false);
  EXPECT_EQ(router.PressTargetAt({50, 50}), canvas->Find("Behind"));
}

TEST_F(TouchRoutingTest, TouchHooksReachTheObjectHit) {
  struct Hooks : engine::Component {
    std::vector<std::string>* log = nullptr;
    void OnTouchEnter(const engine::TouchEvent&) override { log->push_back("enter"); }
    void OnTouchExit(const engine::TouchEvent&) override { log->push_back("exit"); }
  };
  engine::Object* canvas = Canvas({ButtonNode("Ok", 0, 0, 100, 100)});
  std::vector<std::string> log;
  // The log pointer has to be set before the tap, because both hooks use it unchecked.
  canvas->Find("Ok")->AddComponent<Hooks>()->log = &log;
  driver.Tap("Canvas/Ok");
  EXPECT_EQ(log, (std::vector<std::string>{"enter", "exit"}));
}

}  // namespace
