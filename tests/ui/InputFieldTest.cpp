/*
 * Checks a text field from focus to the end of an edit. A tap gives the field focus, the router
 * then feeds it typed characters, and Submit or a tap elsewhere ends the edit and clears the
 * focus. The fixture records value changes in changes and finished edits in ends, so the tests can
 * tell the two events apart.
 */
#include "UiTestSupport.h"

namespace {

using nlohmann::json;
using uitest::Node;
using uitest::UiTest;

class InputFieldTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    canvas = Canvas({Node("InputField", {uitest::Rect(0, 0, 300, 50), json{{"type", "Image"}},
                                         json{{"type", "InputField"}, {"characterLimit", 6}}},
                          {Node("Placeholder", {json{{"type", "RectTransform"}, {"anchor", "stretch"}},
                                                json{{"type", "Text"}, {"text", "请输入名字"}}}),
                           Node("Text", {json{{"type", "RectTransform"}, {"anchor", "stretch"}}, json{{"type", "Text"}}})}),
                     uitest::ButtonNode("Elsewhere", 0, 500, 100, 100)});
    field = canvas->Find("InputField")->GetComponent<ui::InputField>();
    field->onValueChanged.AddListener([this](const std::string& s) { changes.push_back(s); });
    field->onEndEdit.AddListener([this](const std::string& s) { ends.push_back(s); });
  }
  engine::Object* canvas = nullptr;
  ui::InputField* field = nullptr;
  std::vector<std::string> changes;
  std::vector<std::string> ends;
};

TEST_F(InputFieldTest, TypingRespectsTheLimitInCharactersAndReportsEveryChange) {
  driver.Tap("Canvas/InputField");
  ASSERT_EQ(router.focused(), field);
  // Seven characters against a limit of 6: the e is dropped and causes no change event. The two
  // Chinese characters take six bytes in UTF-8, so a limit counted in bytes would already stop
  // after them.
  router.TypeText("战士abcde");
  EXPECT_EQ(field->text(), "战士abcd");
  EXPECT_EQ(changes, (std::vector<std::string>{"战", "战士", "战士a", "战士ab", "战士abc", "战士abcd"}));
  router.Backspace();
  EXPECT_EQ(field->text(), "战士abc");
  EXPECT_EQ(driver.TextAt("Canvas/InputField/Text"), "战士abc");
  EXPECT_EQ(driver.TextAt("Canvas/InputField"), "战士abc");
  EXPECT_TRUE(ends.empty());
  router.Submit();
  EXPECT_EQ(ends, std::vector<std::string>{"战士abc"});
  EXPECT_EQ(router.focused(), nullptr);
  // Typing without focus goes nowhere.
  router.TypeText("x");
  EXPECT_EQ(field->text(), "战士abc");
}

TEST_F(InputFieldTest, ATapElsewhereEndsTheEditing) {
  driver.Tap("Canvas/InputField");
  router.TypeText("12");
  driver.Tap("Canvas/Elsewhere");
  EXPECT_EQ(ends, std::vector<std::string>{"12"});
  EXPECT_EQ(router.focused(), nullptr);
}

TEST_F(InputFieldTest, SetTextCutsToTheLimitAndThePlaceholderShowsOnlyWhenEmpty) {
  ui::Graphic* placeholder = canvas->Find("InputField/Placeholder")->GetComponent<ui::Graphic>();
  EXPECT_FLOAT_EQ(placeholder->crossFadeAlpha(), 1.0f);
  field->SetText("一二三四五六七八");
  EXPECT_EQ(field->text(), "一二三四五六");
  EXPECT_FLOAT_EQ(placeholder->crossFadeAlpha(), 0.0f);
  field->SetTextWithoutNotify("");
  // SetTextWithoutNotify emptied the field without adding an entry, so the one change is the cut
  // text from SetText.
  EXPECT_EQ(changes, std::vector<std::string>{"一二三四五六"});
  EXPECT_FLOAT_EQ(placeholder->crossFadeAlpha(), 1.0f);
}

TEST_F(InputFieldTest, ANumberFieldTakesDigitsOnly) {
  field->SetContentType(ui::InputField::ContentType::IntegerNumber);
  // The minus sign and the digits pass, the a and the point are dropped, which joins the rest to
  // -125. Type also finishes the edit, as the entry in ends shows.
  driver.Type("Canvas/InputField", "-1a2.5");
  EXPECT_EQ(field->text(), "-125");
  EXPECT_EQ(ends, std::vector<std::string>{"-125"});
  // Typing again replaces the text, as selecting it all and typing over it.
  driver.Type("Canvas/InputField", "7");
  EXPECT_EQ(field->text(), "7");
}

TEST_F(InputFieldTest, TypingIntoAHiddenOrCoveredFieldFails) {
  // A full-size image added after the field covers it, so a finger could not reach the field.
  engine::Object* cover = Build(Node("Cover", {json{{"type", "RectTransform"}, {"anchor", "stretch"}}, json{{"type", "Image"}}}), canvas);
  EXPECT_THROW(driver.Type("Canvas/InputField", "abc"), ui::DriverError);
  EXPECT_EQ(field->text(), "");
  // Taking the cover away first leaves the inactive field as the only reason for the second
  // failure.
  cover->SetActive(false);
  canvas->Find("InputField")->SetActive(false);
  EXPECT_THROW(driver.Type("Canvas/InputField", "abc"), ui::DriverError);
}

}  // namespace
