// The dialog, the toast, showing and hiding screens, and the click sound of every close.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "game/framework/Alert.h"
#include "game/framework/AlertDec.h"
#include "game/framework/BasePanel.h"
#include "game/framework/Loadings.h"
#include "game/framework/SceneLoader.h"
#include "game/framework/UIManager.h"
#include "support/GameHarness.h"
#include "ui/RectTransform.h"
#include "ui/Slider.h"
#include "ui/Text.h"
#include "ui/Toggle.h"

namespace {

using Strings = std::vector<std::string>;

class DialogTest : public testing::Test {
protected:
    void SetUp() override { game.Step(); }  // start hooks: the sound player takes its source
    testsupport::GameHarness game;
};

TEST_F(DialogTest, ConfirmPlaysTheClickTwiceAndHidesBeforeTheCallback) {
    std::vector<std::string> seen;
    Alert::Show("警告", "游戏已经在其他地方登陆", [&](const std::any& data) {
        seen.push_back(std::any_cast<std::string>(data));
        seen.push_back(game.driver().Dialog() ? "open" : "closed");
        seen.push_back(std::to_string(game.audio().Count("购买物品")));
    }, std::string("数据"));
    ASSERT_TRUE(game.driver().Dialog());
    EXPECT_EQ(game.driver().Dialog()->title, "警告");
    EXPECT_EQ(game.driver().Dialog()->content, "游戏已经在其他地方登陆");

    game.driver().Tap("MainCanvas/Alert/bg/ButtonBar/okButton");
    EXPECT_EQ(seen, (Strings{"数据", "closed", "2"}));
    EXPECT_FALSE(game.driver().Dialog());
}

TEST_F(DialogTest, ACallbackThatOpensTheDialogAgainShowsTheNewOne) {
    Alert::Show("第一", "一", [](const std::any&) { Alert::Show("第二", "二"); });
    game.driver().Tap("MainCanvas/Alert/bg/ButtonBar/okButton");
    ASSERT_TRUE(game.driver().Dialog());
    EXPECT_EQ(game.driver().Dialog()->title, "第二");
}

TEST_F(DialogTest, CancelRunsTheCancelCallbackAndTheToggleKeepsTheDialogOpen) {
    int cancels = 0;
    const auto onNo = [&](const std::any& data) {
        EXPECT_EQ(std::any_cast<int>(data), 7);
        ++cancels;
    };
    Alert::Show("提示", "确认购买?", nullptr, 7, onNo, false);
    engine::Object* toggle = game.Find("MainCanvas/Alert/Toggle");
    ASSERT_NE(toggle, nullptr);
    EXPECT_TRUE(toggle->activeInHierarchy());  // shown exactly when showCloseButton is false
    game.driver().Tap("MainCanvas/Alert/Toggle");
    game.driver().Tap("MainCanvas/Alert/Toggle");
    EXPECT_EQ(cancels, 2);
    EXPECT_TRUE(game.driver().Dialog());
    game.driver().Tap("MainCanvas/Alert/bg/ButtonBar/NoButton");
    EXPECT_EQ(cancels, 3);
    EXPECT_FALSE(game.driver().Dialog());

    Alert::Show("提示", "无开关", nullptr, {}, nullptr, true);
    EXPECT_FALSE(toggle->activeInHierarchy());
}

TEST_F(DialogTest, TheMaskOnlyHidesAndANullCallbackIsSkipped) {
    int calls = 0;
    Alert::Show("提示", "文本", [&](const std::any&) { ++calls; }, {}, [&](const std::any&) { ++calls; });
    game.driver().TapAt({20, 20});  // the mask around the dialog
    EXPECT_FALSE(game.driver().Dialog());
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(game.audio().Count("购买物品"), 1);  // the Hide
    Alert::Show("提示", "没有回调");
    game.driver().Tap("MainCanvas/Alert/bg/ButtonBar/okButton");
    EXPECT_FALSE(game.driver().Dialog());
}

TEST_F(DialogTest, TheToastHidesTwoSecondsAfterEachMessage) {
    AlertDec::Show("元宝不足");
    EXPECT_EQ(game.driver().Toasts(), Strings{"元宝不足"});
    game.Step(45);  // 1.5 seconds
    AlertDec::Show("材料不足");
    EXPECT_EQ(game.driver().Toasts(), (Strings{"元宝不足", "材料不足"}));
    // The first message's timer hides the second one with it. Its wait sums the frame times in
    // float: sixty frames of 1/30 s fall just short of 2, so it ends in the 61st frame.
    game.Step(15);
    EXPECT_EQ(game.driver().Toasts().size(), 2u);
    game.Step(1);
    EXPECT_TRUE(game.driver().Toasts().empty());
    EXPECT_FALSE(AlertDec::instance->object()->activeSelf());
    EXPECT_EQ(game.audio().Count("购买物品"), 1);

    // Labels die 2 seconds after they start even while the toast is hidden.
    game.StepSeconds(2.1f);
    EXPECT_EQ(AlertDec::instance->container->childCount(), 0);

    // A new message after the toast was hidden shows it again for 2 seconds of its own.
    AlertDec::Show("即将开放");
    EXPECT_EQ(game.driver().Toasts(), Strings{"即将开放"});
    game.Step(61);
    EXPECT_TRUE(game.driver().Toasts().empty());
}

TEST_F(DialogTest, ThreeToastsInOneFrameRiseTogetherAndHideTogether) {
    AlertDec::Show("一");
    AlertDec::Show("二");
    AlertDec::Show("<color=red>三</color>");
    game.Step();
    EXPECT_EQ(game.driver().Toasts(), (Strings{"一", "二", "<color=red>三</color>"}));
    engine::Object* container = AlertDec::instance->container.get();
    ASSERT_EQ(container->childCount(), 3);
    // Labels that arrive together stack one below the other instead of covering each other.
    std::vector<float> startY;
    for (engine::Object* label : container->Children()) startY.push_back(label->localPosition().y);
    EXPECT_GT(startY[1], startY[0]);
    EXPECT_FLOAT_EQ(startY[2] - startY[1], startY[1] - startY[0]);
    game.Step(30);
    for (int i = 0; i < 3; ++i) {
        // 200 canvas pixels a second upwards (y grows downwards), all three alike.
        EXPECT_NEAR(container->GetChild(i)->localPosition().y, startY[i] - 200.0f, 8.0f);
    }
    game.StepSeconds(1.0f);
    EXPECT_TRUE(game.driver().Toasts().empty());
}

// A message of several lines gets a plate tall enough for its lines; the messages around it stack
// by their plates' heights, so no plate covers another and every line stays on its own plate.
TEST_F(DialogTest, AToastOfSeveralLinesGrowsItsPlateAndTheNextStacksBelowIt) {
    AlertDec::Show("已经完成当前的任务");
    AlertDec::Show("获得：\n金币*2000\n经验*300\n");
    AlertDec::Show("等级提升");
    game.Step();
    engine::Object* container = AlertDec::instance->container.get();
    ASSERT_EQ(container->childCount(), 3);
    std::vector<ui::Rect> plates;
    for (engine::Object* label : container->Children()) {
        plates.push_back(ui::WorldRect(label));
        auto* text = label->GetComponentInChildren<ui::Text>();
        ASSERT_NE(text, nullptr);
        const ui::Rect lines = ui::WorldRect(text->object());
        EXPECT_GE(lines.h, text->preferredHeightFor(lines.w) - 0.5f) << text->text();
    }
    EXPECT_GT(plates[1].h, plates[0].h * 2.0f);
    EXPECT_FLOAT_EQ(plates[0].h, plates[2].h);
    for (std::size_t i = 0; i + 1 < plates.size(); ++i) {
        EXPECT_TRUE(ui::Intersect(plates[i], plates[i + 1]).empty()) << i;
    }
}

// A toast shown over the open dialog never crosses the dialog's title line or its buttons, at any
// frame of its rise.
TEST_F(DialogTest, AToastOverAnOpenDialogRisesClearOfItsTitleAndButtons) {
    Alert::Show("提示", "确认购买?");
    game.Step();
    engine::Object* dialog = Alert::instance->object();
    const ui::Rect title = ui::WorldRect(dialog->Find(Alert::kTitlePath));
    const ui::Rect buttons = ui::WorldRect(dialog->Find(Alert::kButtonBarPath));
    AlertDec::Show("元宝不足");
    engine::Object* label = AlertDec::instance->container->GetChild(0);
    float risen = 0.0f;
    const float start = ui::WorldRect(label).y;
    for (int frame = 0; frame < 59; ++frame) {
        game.Step();
        SCOPED_TRACE(frame);
        const ui::Rect plate = ui::WorldRect(label);
        EXPECT_TRUE(ui::Intersect(plate, title).empty()) << plate.y;
        EXPECT_TRUE(ui::Intersect(plate, buttons).empty()) << plate.y;
        risen = start - plate.y;
    }
    EXPECT_GT(risen, 100.0f) << "the label still rises";
}

class Counting : public BasePanel {
public:
    void OnShown() override { ++shown; }
    int shown = 0;
};

TEST_F(DialogTest, ShowOnAHiddenScreenRunsOnShownTwiceOnAShownOneOnce) {
    engine::Object* holder = engine::Object::Create("Counting", game.Find("MainCanvas"));
    auto* screen = holder->AddComponent<Counting>();
    EXPECT_EQ(screen->shown, 1);  // created active
    screen->object()->SetActive(false);
    screen->shown = 0;
    screen->Show();
    EXPECT_EQ(screen->shown, 2);
    screen->Show();
    EXPECT_EQ(screen->shown, 3);
}

TEST_F(DialogTest, EveryCloseOfAScreenPlaysTheClick) {
    engine::Object* holder = engine::Object::Create("Plain", game.Find("MainCanvas"));
    auto* screen = holder->AddComponent<BasePanel>();
    screen->Hide();  // closed by code
    EXPECT_EQ(game.audio().effects, Strings{"AudioClip/购买物品"});
    UIManager::I()->TogglePanel("Alert", true);
    UIManager::I()->TogglePanel("Alert", false);
    EXPECT_EQ(game.audio().Count("购买物品"), 2);
}

TEST_F(DialogTest, TheSceneLoaderShowsTheBarAndReportsTheEndOfTheLoad) {
    testsupport::NotificationSpy spy({"加载场景完毕"});
    auto* loader = game.Get<SceneLoader>("GameControllers");
    ASSERT_NE(loader, nullptr);
    loader->LoadScene("NoSuchBattleScene");  // a missing scene logs and still completes
    engine::Object* bar = game.Find("MainCanvas/Loadings");
    EXPECT_TRUE(bar->activeSelf());
    game.Step();  // the load reaches half way after the loader's frame hook
    EXPECT_FLOAT_EQ(Loadings::I()->slider->value(), 0.0f);
    game.Step();  // and completes after it
    EXPECT_FLOAT_EQ(Loadings::I()->slider->value(), 0.5f);
    EXPECT_TRUE(spy.Lines().empty());
    game.Step();
    EXPECT_FLOAT_EQ(Loadings::I()->slider->value(), 1.0f);
    EXPECT_EQ(spy.Lines(), Strings{"加载场景完毕"});
    EXPECT_FALSE(bar->activeSelf());
    EXPECT_EQ(loader->async, nullptr);
}

}  // namespace
