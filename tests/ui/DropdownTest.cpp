/*
 * Checks how a dropdown's selected value, its shown label and its opened list stay in step. The
 * fixture builds one canvas with a three-option dropdown that starts at option 1, and a listener
 * records each notified value in values. The tests then change the selection from code or by
 * simulated taps and compare that record with the text on screen.
 */
#include "UiTestSupport.h"

namespace {

using nlohmann::json;
using uitest::Node;
using uitest::UiTest;

class DropdownTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    canvas = Canvas({Node("QualityLv",
                          {uitest::Rect(100, 100, 200, 40), json{{"type", "Image"}},
                           json{{"type", "Dropdown"}, {"options", {"白色", "绿色", "蓝色"}}, {"value", 1}}},
                          {Node("Label", {json{{"type", "RectTransform"}, {"anchor", "stretch"}}, json{{"type", "Text"}}})})});
    dropdown = canvas->Find("QualityLv")->GetComponent<ui::Dropdown>();
    // Registered after the template has set value 1, so values starts empty and holds just what a
    // test causes.
    dropdown->onValueChanged.AddListener([this](int v) { values.push_back(v); });
  }
  engine::Object* canvas = nullptr;
  ui::Dropdown* dropdown = nullptr;
  std::vector<int> values;
};

TEST_F(DropdownTest, ProgrammaticSetRunsTheChangeListenersOnAChange) {
  EXPECT_EQ(driver.TextAt("Canvas/QualityLv"), "绿色");
  // Starting from 1, the calls give 2, then 2 again, then 99 held to 2, then 0, so just the first
  // and last reach the listener.
  dropdown->SetValue(2);
  dropdown->SetValue(2);   // no change, no call
  dropdown->SetValue(99);  // kept within the options
  dropdown->SetValue(0);
  EXPECT_EQ(values, (std::vector<int>{2, 0}));
  EXPECT_EQ(driver.TextAt("Canvas/QualityLv/Label"), "白色");
  dropdown->SetValueWithoutNotify(1);
  EXPECT_EQ(values.size(), 2u);
  EXPECT_EQ(driver.TextAt("Canvas/QualityLv/Label"), "绿色");
}

TEST_F(DropdownTest, OptionsChangedInCodeShowAfterRefresh) {
  dropdown->ClearOptions();
  EXPECT_EQ(driver.TextAt("Canvas/QualityLv"), "");
  dropdown->AddOptions(std::vector<std::string>{"开", "关"});
  dropdown->SetValueWithoutNotify(1);
  EXPECT_EQ(driver.TextAt("Canvas/QualityLv"), "关");
}

TEST_F(DropdownTest, ATapOpensTheListAndARowChooses) {
  driver.Tap("Canvas/QualityLv");
  ASSERT_TRUE(dropdown->isExpanded());
  EXPECT_EQ(driver.TextAt("Canvas/QualityLv/DropdownList/Item2"), "蓝色");
  // The list opens below the dropdown, one row per option.
  EXPECT_EQ(driver.RectOf("Canvas/QualityLv/DropdownList/Item0"), (ui::Rect{100, 140, 200, 40}));
  driver.Tap("Canvas/QualityLv/DropdownList/Item2");
  EXPECT_EQ(values, std::vector<int>{2});
  EXPECT_FALSE(dropdown->isExpanded());
  EXPECT_EQ(driver.Find("Canvas/QualityLv/DropdownList"), nullptr);

  // A tap beside the list closes it and chooses nothing.
  engine::Object* other = Build(uitest::ButtonNode("Other", 500, 900, 100, 100), canvas);
  int otherClicks = 0;
  other->GetComponent<ui::Button>()->onClick.AddListener([&] { ++otherClicks; });
  // Other lies well away from the open list, yet the dropdown uses up the closing tap, so the
  // click listener on Other must not run.
  driver.Tap("Canvas/QualityLv");
  ASSERT_TRUE(dropdown->isExpanded());
  driver.Tap("Canvas/Other");
  EXPECT_FALSE(dropdown->isExpanded());
  EXPECT_EQ(otherClicks, 0);
  EXPECT_EQ(values, std::vector<int>{2});
}

}  // namespace
