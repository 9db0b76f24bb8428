/*
 * Exercises toggles alone and in a ToggleGroup, changed both by taps and by code. Make builds
 * three grouped toggles and attaches a listener to each, which appends entries such as "A-" to
 * changes, while States reads the toggles back as digits. Comparing the two separates what the
 * state is from what was announced, and in which order. Make has to run before the shared vectors
 * mean anything; the lone toggle test builds its own canvas instead.
 */
#include "UiTestSupport.h"

namespace {

using nlohmann::json;
using uitest::Node;
using uitest::UiTest;

// The group is given as the relative path "..", so this node has to be a direct child of the
// object that carries the ToggleGroup.
json ToggleNode(const std::string& name, float x, bool on) {
  return Node(name, {uitest::Rect(x, 0, 50, 50), json{{"type", "Image"}},
                     json{{"type", "Toggle"}, {"isOn", on}, {"group", ".."}}},
              {Node("Checkmark", {json{{"type", "RectTransform"}, {"anchor", "stretch"}}, json{{"type", "Image"}}})});
}

class ToggleTest : public UiTest {
 protected:
  void Make(bool allowSwitchOff, bool firstOn) {
    canvas = Canvas({Node("Tabs", {uitest::Rect(0, 0, 300, 50), json{{"type", "ToggleGroup"}, {"allowSwitchOff", allowSwitchOff}}},
                          {ToggleNode("A", 0, firstOn), ToggleNode("B", 100, false), ToggleNode("C", 200, false)})});
    for (const char* n : {"A", "B", "C"}) {
      ui::Toggle* t = canvas->Find(std::string("Tabs/") + n)->GetComponent<ui::Toggle>();
      // The listener is added after the tree is built, so changes holds nothing from construction.
      // Copying n is enough, because it points to a string literal that outlives the loop.
      t->onValueChanged.AddListener([this, n](bool on) { changes.push_back(std::string(n) + (on ? "+" : "-")); });
      toggles.push_back(t);
    }
  }
  std::string States() const {
    std::string s;
    // Digits follow the order A, B, C, so "010" means that only B is on.
    for (ui::Toggle* t : toggles) s += t->isOn() ? '1' : '0';
    return s;
  }
  engine::Object* canvas = nullptr;
  std::vector<ui::Toggle*> toggles;
  std::vector<std::string> changes;
};

TEST_F(ToggleTest, AGroupKeepsOneToggleOn) {
  Make(false, true);
  driver.Tap("Canvas/Tabs/B");
  EXPECT_EQ(States(), "010");
  // The order matters here: the toggle losing its place reports before the one taking it.
  EXPECT_EQ(changes, (std::vector<std::string>{"A-", "B+"}));
  // The toggle that is on stays on when tapped again, and when code turns it off.
  changes.clear();
  driver.Tap("Canvas/Tabs/B");
  toggles[1]->SetIsOn(false);
  EXPECT_EQ(States(), "010");
  EXPECT_TRUE(changes.empty());
  // Code turning another one on works like a tap.
  toggles[2]->SetIsOn(true);
  EXPECT_EQ(States(), "001");
  EXPECT_EQ(changes, (std::vector<std::string>{"B-", "C+"}));
}

TEST_F(ToggleTest, SwitchOffAllowedAndStartStateMadeValid) {
  Make(false, false);
  driver.StepFrames(1);  // the group's start turns the first member on
  EXPECT_EQ(States(), "100");
  canvas->Find("Tabs")->GetComponent<ui::ToggleGroup>()->SetAllowSwitchOff(true);
  driver.Tap("Canvas/Tabs/A");
  EXPECT_EQ(States(), "000");
}

TEST_F(ToggleTest, SetWithoutNotifyChangesSilentlyAndTheCheckMarkFollows) {
  Make(true, false);
  ui::Graphic* mark = canvas->Find("Tabs/A/Checkmark")->GetComponent<ui::Graphic>();
  EXPECT_FLOAT_EQ(mark->crossFadeAlpha(), 0.0f);
  toggles[0]->SetIsOnWithoutNotify(true);
  EXPECT_TRUE(toggles[0]->isOn());
  EXPECT_FLOAT_EQ(mark->crossFadeAlpha(), 1.0f);
  // Turning B on also turns A off without a call to A's listener, even though this group allows
  // switching off.
  toggles[1]->SetIsOnWithoutNotify(true);
  EXPECT_EQ(States(), "010");
  EXPECT_TRUE(changes.empty());
  // Allowed because the group was made with allowSwitchOff true. The single entry "B-" also
  // confirms that the silent calls before it left nothing behind.
  toggles[1]->SetIsOn(false);
  EXPECT_EQ(changes, std::vector<std::string>{"B-"});
}

TEST_F(ToggleTest, ALoneToggleFlipsOnEveryTapUnlessDisabled) {
  engine::Object* c = Canvas({Node("Agree", {uitest::Rect(0, 0, 50, 50), json{{"type", "Image"}}, json{{"type", "Toggle"}}})});
  ui::Toggle* t = c->Find("Agree")->GetComponent<ui::Toggle>();
  std::vector<bool> seen;
  t->onValueChanged.AddListener([&](bool on) { seen.push_back(on); });
  driver.Tap("Canvas/Agree");
  driver.Tap("Canvas/Agree");
  t->SetInteractable(false);
  driver.Tap("Canvas/Agree");
  // Three taps give two entries: off to on, on to off, and nothing once the toggle is not
  // interactable.
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

}  // namespace
