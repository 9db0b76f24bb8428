/*
 * Checks the test driver, which finds objects by path and taps, types and reads like a player, and
 * the ScriptRunner, which offers such actions as text commands. SetUp builds a small login screen
 * whose OK button copies the typed name into Status, so one tap shows typing, clicking and reading
 * working together. Script tests go through Run, then compare the return code, the printed output
 * or the error text. Toasts, dialogs and screenshots come from handlers that tests register in
 * DriverHooks.
 */
#include "UiTestSupport.h"

#include <sstream>

#include "ui/driver/ScriptRunner.h"

namespace {

using nlohmann::json;
using uitest::Node;
using uitest::UiTest;

// Anchors that fill the parent, so a node needs no rectangle of its own.
json Stretch() { return json{{"type", "RectTransform"}, {"anchor", "stretch"}}; }

class DriverTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Build(Node("MainCanvas", {json{{"type", "Canvas"}}},
               {Node("LoginPanels", {Stretch()},
                     {uitest::ButtonNode("OkButton", 100, 600, 200, 80,
                                         {Node("Text", {Stretch(), json{{"type", "Text"}, {"text", "确定"}}})}),
                      Node("Name", {uitest::Rect(100, 400, 300, 60), json{{"type", "Image"}}, json{{"type", "InputField"}}},
                           {Node("Text", {Stretch(), json{{"type", "Text"}}})}),
                      Node("Status", {uitest::Rect(0, 0, 720, 60), json{{"type", "Text"}}}),
                      Node("Scroll View", {uitest::Rect(0, 800, 300, 300)},
                           {Node("Label", {Stretch(), json{{"type", "Text"}, {"text", "<color=red>注意</color>"}}})})})}));
    engine::Object* panel = driver.Find("MainCanvas/LoginPanels");
    ok = panel->Find("OkButton")->GetComponent<ui::Button>();
    // Reads the field at click time, so Status shows what was typed before the tap; with nothing
    // typed it shows the greeting alone.
    ok->onClick.AddListener([panel] {
      const std::string name = panel->Find("Name")->GetComponent<ui::InputField>()->text();
      panel->Find("Status")->GetComponent<ui::Text>()->SetText("你好，" + name);
    });
  }
  // Both streams are emptied first, so out and err hold the output of the latest script. The scene
  // is not rebuilt between calls: what one script typed or tapped is still there for the next.
  // check.txt is just the name that error messages carry.
  int Run(const std::string& script) {
    out.str("");
    err.str("");
    std::istringstream in(script);
    ui::ScriptRunner runner(driver, out, err);
    return runner.Run(in, "check.txt");
  }
  ui::Button* ok = nullptr;
  std::ostringstream out;
  std::ostringstream err;
};

TEST_F(DriverTest, FindTapTypeAndReadLikeAPlayer) {
  EXPECT_EQ(driver.Find("MainCanvas/LoginPanels/Nope"), nullptr);
  EXPECT_THROW(driver.Require("MainCanvas/Nope"), ui::DriverError);
  // The words sit on the button's child node Text, so reading a path also looks below it.
  EXPECT_EQ(driver.TextAt("MainCanvas/LoginPanels/OkButton"), "确定");
  driver.Type("MainCanvas/LoginPanels/Name", "法师");
  EXPECT_TRUE(driver.Tap("MainCanvas/LoginPanels/OkButton").reached);
  EXPECT_EQ(driver.TextAt("MainCanvas/LoginPanels/Status"), "你好，法师");
  EXPECT_EQ(driver.VisibleTextAt("MainCanvas/LoginPanels/Scroll View"), "注意");

  driver.Find("MainCanvas/LoginPanels/OkButton")->SetActive(false);
  EXPECT_THROW(driver.Tap("MainCanvas/LoginPanels/OkButton"), ui::DriverError);
}

TEST_F(DriverTest, StepsFramesAndSecondsWithTheFixedFrameTime) {
  const auto before = engine.frameCount();
  driver.StepFrames(3);
  driver.StepSeconds(1.0f);
  driver.StepSeconds(0.05f);  // rounds up to two frames
  // At 30 frames a second, 1.0 s is 30 frames and 0.05 s is 1.5, taken as 2.
  EXPECT_EQ(engine.frameCount() - before, 3 + 30 + 2);
}

TEST_F(DriverTest, ToastsDialogAndScreenshotComeFromTheRegisteredHooks) {
  // These checks must come before the hooks are set: without hooks there are no toasts and no
  // dialog, while a screenshot throws.
  EXPECT_TRUE(driver.Toasts().empty());
  EXPECT_FALSE(driver.Dialog().has_value());
  EXPECT_THROW(driver.Screenshot("shot.png"), ui::DriverError);

  ui::DriverHooks::SetToastProvider([] { return std::vector<std::string>{"元宝不足", "即将开放"}; });
  ui::DriverHooks::SetDialogProvider([] { return ui::DialogInfo{"版本更新", "请更新版本或更换一下网络环境"}; });
  std::vector<std::string> shots;
  ui::DriverHooks::SetScreenshotHandler([&](const std::string& file) {
    shots.push_back(file);
    return file != "fail.png";
  });
  EXPECT_EQ(driver.Toasts(), (std::vector<std::string>{"元宝不足", "即将开放"}));
  EXPECT_EQ(driver.Dialog()->title, "版本更新");
  driver.Screenshot("shot.png");
  // A handler that returns false makes Screenshot throw, though the handler did run and noted the
  // name.
  EXPECT_THROW(driver.Screenshot("fail.png"), ui::DriverError);
  EXPECT_EQ(shots, (std::vector<std::string>{"shot.png", "fail.png"}));
}

TEST_F(DriverTest, AScriptRunsItsCommandsAndPrintsWhatItIsAsked) {
  ui::DriverHooks::SetToastProvider([] { return std::vector<std::string>{"请先阅读并勾选同意协议"}; });
  std::vector<std::string> shots;
  ui::DriverHooks::SetScreenshotHandler([&](const std::string& file) {
    shots.push_back(file);
    return true;
  });
  const auto before = engine.frameCount();
  // The typed text runs to the end of the line, so 道士 一号 keeps its space. A path with a space
  // works bare or in quotes. The two expects on the label show that both the visible text and the
  // raw text with its tags are accepted.
  const int rc = Run(
      "# sign in as a player would\n"
      "\n"
      "type MainCanvas/LoginPanels/Name 道士 一号\n"
      "tap MainCanvas/LoginPanels/OkButton\n"
      "print MainCanvas/LoginPanels/Status\n"
      "expect MainCanvas/LoginPanels/Status 你好，道士 一号\n"
      "expect MainCanvas/LoginPanels/Scroll View/Label 注意\n"
      "expect \"MainCanvas/LoginPanels/Scroll View\" <color=red>注意</color>\n"
      "frames 2\n"
      "seconds 0.5\n"
      "toasts\n"
      "dialog\n"
      "screenshot out/shot.png\n");
  EXPECT_EQ(rc, 0) << err.str();
  EXPECT_EQ(out.str(), "你好，道士 一号\n请先阅读并勾选同意协议\n(no dialog)\n");
  EXPECT_EQ(err.str(), "");
  // 2 frames plus 0.5 s at 30 a second make 17, so typing, tapping and the other commands here
  // step no frames.
  EXPECT_EQ(engine.frameCount() - before, 2 + 15);
  EXPECT_EQ(shots, std::vector<std::string>{"out/shot.png"});
}

TEST_F(DriverTest, LongPressAndBackCommands) {
  std::vector<std::string> seen;
  ok->onLongPress.AddListener([&] { seen.push_back("long"); });
  ok->onClick.AddListener([&] { seen.push_back("click"); });
  // 0.2 s is below the hold time and ends as a click; without a number the hold is long enough for
  // a long press.
  EXPECT_EQ(Run("longpress MainCanvas/LoginPanels/OkButton 0.2\n"
                "longpress MainCanvas/LoginPanels/OkButton\n"
                "back\n"),
            0)
      << err.str();
  EXPECT_EQ(seen, (std::vector<std::string>{"click", "long"}));
  EXPECT_TRUE(engine.backPressed());
}

TEST_F(DriverTest, AFailingExpectStopsTheScriptWithANonZeroResult) {
  int clicks = 0;
  ok->onClick.AddListener([&] { ++clicks; });
  // Name is empty, so Status shows just the greeting after the first tap and the expect on the
  // second script line fails.
  const int rc = Run(
      "tap MainCanvas/LoginPanels/OkButton\n"
      "expect MainCanvas/LoginPanels/Status 再见\n"
      "tap MainCanvas/LoginPanels/OkButton\n");
  EXPECT_EQ(rc, 1);
  EXPECT_EQ(err.str(), "check.txt:2: expect MainCanvas/LoginPanels/Status: shows \"你好，\", expected \"再见\"\n");
  EXPECT_EQ(clicks, 1);  // the line after the failure did not run
}

TEST_F(DriverTest, AMissingPathFailsNamingTheLine) {
  // A number at the end of longpress is the hold time and not part of the path, which may hold
  // spaces: with and without 1.5 the same path is reported. The screenshot case needs no handler
  // to be registered at this point.
  const struct {
    const char* script;
    const char* message;
  } cases[] = {
      {"frames 1\ntap MainCanvas/LoginPanels/Gone\n", "check.txt:2: no object at path \"MainCanvas/LoginPanels/Gone\"\n"},
      {"print MainCanvas/Nothing\n", "check.txt:1: no object at path \"MainCanvas/Nothing\"\n"},
      {"expect MainCanvas/Missing 确定\n", "check.txt:1: no object at path \"MainCanvas/Missing\"\n"},
      {"type MainCanvas/LoginPanels/Status abc\n",
       "check.txt:1: tapping \"MainCanvas/LoginPanels/Status\" does not focus an input field there\n"},
      {"jump MainCanvas\n", "check.txt:1: unknown command \"jump\"\n"},
      {"longpress MainCanvas/No Such 1.5\n", "check.txt:1: no object at path \"MainCanvas/No Such\"\n"},
      {"longpress MainCanvas/No Such\n", "check.txt:1: no object at path \"MainCanvas/No Such\"\n"},
      {"frames many\n", "check.txt:1: frames: \"many\" is not a count\n"},
      {"screenshot a.png\n", "check.txt:1: screenshots need a renderer (none is registered)\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    EXPECT_EQ(Run(c.script), 1);
    EXPECT_EQ(err.str(), c.message);
  }
}

TEST_F(DriverTest, ATapThatABlockerTakesIsReported) {
  // Added as the last child of the canvas and stretched over it, Mask lies in front of the button
  // and takes the touch.
  Build(Node("Mask", {Stretch(), json{{"type", "Image"}}}), driver.Find("MainCanvas"));
  int clicks = 0;
  ok->onClick.AddListener([&] { ++clicks; });
  // A tap that lands on something else is a note on err, not a failure, so the result stays 0.
  EXPECT_EQ(Run("tap MainCanvas/LoginPanels/OkButton\n"), 0);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(err.str(), "note: tap MainCanvas/LoginPanels/OkButton went to MainCanvas/Mask\n");
}

TEST_F(DriverTest, RunFileReportsAnUnreadableScript) {
  ui::ScriptRunner runner(driver, out, err);
  // 2 stands for a script that cannot be read, apart from the 1 of a failing command.
  EXPECT_EQ(runner.RunFile("/nonexistent/script.txt"), 2);
  EXPECT_NE(err.str().find("cannot read"), std::string::npos);
}

}  // namespace
