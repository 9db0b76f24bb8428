// Every registered screen has a template whose bound children carry their widgets, and the main
// scene holds every screen under the main canvas.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/GameTypes.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "game/framework/AlertDec.h"
#include "game/framework/Panels.h"
#include "game/framework/PlaceholderPanel.h"
#include "game/framework/ScreenRegistry.h"
#include "game/framework/Tags.h"
#include "game/framework/TextController.h"
#include "support/GameHarness.h"
#include "support/TemplateCheck.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace {

TEST(ScreenKitScreensTest, EveryRegisteredScreenTemplateBindsItsChildren) {
    app::RegisterGameTypes();
    ASSERT_FALSE(ScreenRegistry::All().empty());
    engine::Engine engine;
    for (const ScreenInfo& screen : ScreenRegistry::All()) {
        SCOPED_TRACE(screen.name);
        // Creation finds everything: no "子对象 ... 没有找到!" and no component left out.
        testsupport::ExpectTemplateBinds(screen.templatePath, screen.isScreen, screen.bound);
    }
}

TEST(ScreenKitScreensTest, TheMainSceneHoldsEveryScreenUnderTheTaggedCanvas) {
    engine::LogCapture log;
    testsupport::GameHarness game;
    game.Step();
    EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty()) << log.Texts(engine::LogLevel::Error).front();
    EXPECT_TRUE(log.Texts(engine::LogLevel::Warning).empty()) << log.Texts(engine::LogLevel::Warning).front();

    engine::Object* canvas = engine::Object::FindWithTag(static_cast<int>(Tags::MainCanvas));
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->name(), "MainCanvas");
    EXPECT_NE(canvas->GetComponent<ui::Canvas>(), nullptr);
    std::set<std::string> direct;
    for (engine::Object* child : canvas->Children()) direct.insert(child->name());
    for (std::string_view name : kPanelNames) {
        SCOPED_TRACE(std::string(name));
        EXPECT_TRUE(direct.count(std::string(name))) << "no screen object under the main canvas";
        engine::Object* screen = canvas->Find(name);
        ASSERT_NE(screen, nullptr);
        // The sign-in screen is the one screen shown first.
        EXPECT_EQ(screen->activeSelf(), name == "LoginPanels");
    }
    for (const ScreenInfo& screen : ScreenRegistry::All()) {
        engine::Object* placed = game.Find(screen.scenePath);
        ASSERT_NE(placed, nullptr) << screen.scenePath;
        EXPECT_TRUE(screen.isScreen(*placed)) << screen.scenePath;
    }
    // The dialog and the toast draw over every screen, the toast last.
    EXPECT_EQ(canvas->LastChild()->name(), "AlertDec");
    EXPECT_EQ(canvas->GetChild(canvas->childCount() - 2)->name(), "Alert");
}

// A screen standing in for a feature says which one, and only such a screen has a feature's name:
// once a screen is built it no longer appears in the stand-in's table.
TEST(ScreenKitScreensTest, OnlyTheScreensStillStandingInNameTheirFeature) {
    testsupport::GameHarness game;
    game.Step();
    engine::Object* canvas = engine::Object::FindWithTag(static_cast<int>(Tags::MainCanvas));
    ASSERT_NE(canvas, nullptr);
    std::set<std::string> named;
    for (std::string_view name : kPanelNames) {
        SCOPED_TRACE(std::string(name));
        engine::Object* screen = canvas->Find(name);
        ASSERT_NE(screen, nullptr);
        const std::string line = PlaceholderPanel::Text(name);
        if (screen->GetComponent<PlaceholderPanel>() == nullptr) {
            EXPECT_EQ(line, "即将开放") << "a built screen in the stand-in's table";
        } else if (line != "即将开放") {
            named.insert(std::string(name));
        }
    }
    EXPECT_EQ(named, (std::set<std::string>{"HandBookPanels"}));
    EXPECT_EQ(PlaceholderPanel::Text("HandBookPanels"), "图鉴 即将开放");
}

TEST(ScreenKitScreensTest, TheToastTemplateNamesItsContainerAndLabel) {
    testsupport::GameHarness game;
    AlertDec* toast = AlertDec::instance.get();
    ASSERT_NE(toast, nullptr);
    ASSERT_NE(toast->container.get(), nullptr);
    ASSERT_NE(toast->TextPrefabs, nullptr);
    engine::Object* label = engine::Instantiate(*toast->TextPrefabs, nullptr);
    EXPECT_NE(label->GetComponent<TextController>(), nullptr);
    // The label is a plate with its text above it.
    EXPECT_NE(label->GetComponent<ui::Image>(), nullptr);
    EXPECT_NE(label->GetComponentInChildren<ui::Text>(), nullptr);
}

}  // namespace
