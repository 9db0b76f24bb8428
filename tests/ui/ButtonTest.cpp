/*
 * Checks how a ui::Button turns touches into press, release, click and long-press events. The
 * fixture puts one button, Ok, on a canvas before a test body runs. Tests then touch it through
 * driver.Tap by its path, or through router.PointerDown and PointerUp where the press and the
 * release must be told apart. Listeners add to counters or to the events list, and the
 * expectations read those.
 */
#include "UiTestSupport.h"

namespace {

using uitest::ButtonNode;
using uitest::UiTest;

class ButtonTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    canvas = Canvas({ButtonNode("Ok", 100, 100, 200, 80)});
    button = canvas->Find("Ok")->GetComponent<ui::Button>();
  }
  engine::Object* canvas = nullptr;
  ui::Button* button = nullptr;
  std::vector<std::string> events;
};

TEST_F(ButtonTest, ClickListenersAccumulateUntilRemoved) {
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  button->onClick.AddListener([&] { clicks += 10; });
  EXPECT_TRUE(driver.Tap("Canvas/Ok").reached);
  EXPECT_EQ(clicks, 11);

  // AddListener returns an id that takes out just that listener: the next tap adds 1 + 10, so 11
  // becomes 22 and the 100 is not added.
  const auto id = button->onClick.AddListener([&] { clicks += 100; });
  EXPECT_TRUE(button->onClick.RemoveListener(id));
  driver.Tap("Canvas/Ok");
  EXPECT_EQ(clicks, 22);

  button->onClick.RemoveAllListeners();
  driver.Tap("Canvas/Ok");
  EXPECT_EQ(clicks, 22);
}

TEST_F(ButtonTest, PressReleaseAndClickInOrderOnlyWhenReleasedOnTheButton) {
  button->onPress.AddListener([&] { events.push_back("press"); });
  button->onRelease.AddListener([&] { events.push_back("release"); });
  button->onClick.AddListener([&] { events.push_back("click"); });
  router.PointerDown({150, 120});
  EXPECT_TRUE(button->pressed());
  router.PointerUp({150, 120});
  EXPECT_EQ(events, (std::vector<std::string>{"press", "release", "click"}));

  // Released beside the button: no click.
  events.clear();
  // The button spans x 100 to 300 and y 100 to 180, so 150,120 is on it and 500,500 is off it.
  router.PointerDown({150, 120});
  router.PointerUp({500, 500});
  EXPECT_EQ(events, (std::vector<std::string>{"press", "release"}));
}

TEST_F(ButtonTest, ANonInteractableButtonIgnoresTouchesAndStillBlocks) {
  // Under has the same rectangle as Ok, so a touch that fell through the disabled button would
  // raise underClicks.
  engine::Object* under = Build(ButtonNode("Under", 100, 100, 200, 80), canvas);
  under->SetAsFirstSibling();  // drawn first, so behind "Ok"
  int okClicks = 0;
  int underClicks = 0;
  button->onClick.AddListener([&] { ++okClicks; });
  under->GetComponent<ui::Button>()->onClick.AddListener([&] { ++underClicks; });

  button->SetInteractable(false);
  const ui::TestDriver::TapResult r = driver.Tap("Canvas/Ok");
  EXPECT_EQ(okClicks, 0);
  EXPECT_EQ(underClicks, 0);
  EXPECT_EQ(r.hit, canvas->Find("Ok"));
  // Click() called from code respects the interactable flag too.
  button->Click();
  EXPECT_EQ(okClicks, 0);

  button->SetInteractable(true);
  driver.Tap("Canvas/Ok");
  EXPECT_EQ(okClicks, 1);

  // A canvas group above switches the interaction off for the whole subtree.
  canvas->AddComponent<ui::CanvasGroup>()->SetInteractable(false);
  driver.Tap("Canvas/Ok");
  EXPECT_EQ(okClicks, 1);
}

TEST_F(ButtonTest, LongPressFiresOnceAfterTheHoldTimeAndReplacesTheClick) {
  button->onLongPress.AddListener([&] { events.push_back("long"); });
  button->onClick.AddListener([&] { events.push_back("click"); });
  router.PointerDown({150, 120});
  driver.StepFrames(14);  // 14/30 s: not yet half a second
  EXPECT_TRUE(events.empty());
  driver.StepFrames(1);
  EXPECT_EQ(events, std::vector<std::string>{"long"});
  // One more second of holding adds no second long press, and the release afterwards adds no
  // click.
  driver.StepFrames(30);
  router.PointerUp({150, 120});
  EXPECT_EQ(events, std::vector<std::string>{"long"});

  // A short tap still clicks.
  events.clear();
  driver.Tap("Canvas/Ok");
  EXPECT_EQ(events, std::vector<std::string>{"click"});

  // Through the driver, with a template-set hold time.
  events.clear();
  button->SetLongPressTime(1.0f);
  // 0.9 s would pass the default half second but falls short of the 1.0 s set here, so it ends as
  // a click.
  driver.LongPress("Canvas/Ok", 0.9f);
  EXPECT_EQ(events, std::vector<std::string>{"click"});
  events.clear();
  driver.LongPress("Canvas/Ok", 1.0f);
  EXPECT_EQ(events, std::vector<std::string>{"long"});
}

TEST_F(ButtonTest, AListenerThatThrowsIsLoggedAndTheOthersStillRunOnLaterTaps) {
  int clicks = 0;
  button->onClick.AddListener([] { throw std::runtime_error("boom"); });
  // The capture must exist before the tap to get the line; the exception ends up there and does
  // not leave Tap.
  engine::LogCapture log;
  driver.Tap("Canvas/Ok");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "OnPointerClick of Ok (Button) failed: boom"));
  button->onClick.RemoveAllListeners();
  button->onClick.AddListener([&] { ++clicks; });
  driver.Tap("Canvas/Ok");
  EXPECT_EQ(clicks, 1);
}

}  // namespace
