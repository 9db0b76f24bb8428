// Start-up of the first scene: the permission requests and the controller's own start.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/Log.h"
#include "game/framework/ApplyPermissions.h"
#include "game/framework/GameControllers.h"
#include "game/framework/SceneLoader.h"
#include "game/framework/Tags.h"
#include "stand_in/AndroidBridge.h"
#include "support/GameHarness.h"

namespace {

using stand_in::AndroidBridge;

const std::string kRead = "android.permission.READ_EXTERNAL_STORAGE";
const std::string kWrite = "android.permission.WRITE_EXTERNAL_STORAGE";

class ApplyPermissionsTest : public testing::Test {
protected:
    // The bridge's permissions, answers and request list are static and outlive a test, so they
    // are reset on both sides of it.
    void SetUp() override { AndroidBridge::Reset(); }
    void TearDown() override { AndroidBridge::Reset(); }
    engine::Engine engine;
};

TEST_F(ApplyPermissionsTest, AsksEachMissingPermissionOnceAtCreationThenOnFocus) {
    // The bridge must be set up before the component is added, because the first request goes out
    // during AddComponent, without waiting for a frame.
    AndroidBridge::SetPermissionGranted(kRead, false);
    AndroidBridge::SetPermissionGranted(kWrite, false);
    AndroidBridge::SetPermissionAnswer([](const std::string&) { return false; });  // the user refuses

    auto* permissions = engine::Object::Create("Permissions")->AddComponent<ApplyPermissions>();
    EXPECT_EQ(AndroidBridge::PermissionRequests(), std::vector<std::string>{kRead});

    engine.NotifyFocus(false);  // losing the focus asks nothing
    EXPECT_EQ(AndroidBridge::PermissionRequests().size(), 1u);
    // Regaining the focus is what moves on to the second permission, even though the first was
    // refused.
    engine.NotifyFocus(true);
    EXPECT_EQ(AndroidBridge::PermissionRequests(), (std::vector<std::string>{kRead, kWrite}));
    EXPECT_EQ(permissions->i, 1);

    // A refused permission is not asked again; focus changes after the last one ask nothing.
    for (int n = 0; n < 5; ++n) {
        engine.NotifyFocus(false);
        engine.NotifyFocus(true);
    }
    EXPECT_EQ(AndroidBridge::PermissionRequests().size(), 2u);
    EXPECT_EQ(permissions->i, 1);
}

TEST_F(ApplyPermissionsTest, WithBothGrantedNothingIsAsked) {
    engine::Object::Create("Permissions")->AddComponent<ApplyPermissions>();
    // Two focus gains, one for each permission, so that both would have had their turn to be
    // asked.
    engine.NotifyFocus(true);
    engine.NotifyFocus(true);
    EXPECT_TRUE(AndroidBridge::PermissionRequests().empty());
}

TEST(GameControllersTest, TheFirstFrameStartsTheFacadeAndHidesTheMainAndHeroGroups) {
    // The capture starts before the harness, so a start-up message logged during construction
    // would be caught by the check before the first step.
    engine::LogCapture log;
    testsupport::GameHarness game;
    // The groups are found by tag, not by name, so the objects need their tags before the first
    // frame runs. The user group is there to show that hiding is limited to the other two.
    engine::Object* main = engine::Object::Create("MainMenuObjects");
    main->SetTag(static_cast<int>(Tags::MainObjects));
    engine::Object* hero = engine::Object::Create("HeroStage");
    hero->SetTag(static_cast<int>(Tags::HeroObjects));
    engine::Object* user = engine::Object::Create("UserInfo");
    user->SetTag(static_cast<int>(Tags::UserObjects));
    EXPECT_FALSE(log.Contains("启动MVC框架"));

    game.Step();
    // Comparing the whole list shows that the facade started once and that nothing else was logged
    // at debug level.
    EXPECT_EQ(log.Texts(engine::LogLevel::Debug), std::vector<std::string>{"启动MVC框架"});
    EXPECT_NE(GameControllers::instance.get(), nullptr);
    EXPECT_FALSE(main->activeSelf());
    EXPECT_FALSE(hero->activeSelf());
    EXPECT_TRUE(user->activeSelf());
    EXPECT_TRUE(game.Find("MainCanvas/LoginPanels")->activeInHierarchy());
    // The same object carries the scene loader.
    EXPECT_NE(GameControllers::instance->object()->GetComponent<SceneLoader>(), nullptr);
}

TEST(GameControllersTest, CheckDBCopiesThePackagedFileWhenThereIsNoneThenStartsUp) {
    testsupport::GameHarness game;
    // The first frame creates the controller instance and already starts the facade once. The log
    // capture below therefore begins after it, so that the earlier start-up message cannot satisfy
    // the checks.
    game.Step();
    GameControllers* controller = GameControllers::instance.get();
    ASSERT_NE(controller, nullptr);
    const std::filesystem::path target = game.dataDir() / "data.db";
    ASSERT_FALSE(std::filesystem::exists(target));

    engine::LogCapture log;
    // CheckDB sets the path at once but leaves the copy to the frame loop. Start-up waits for the
    // copy, so neither the file nor the message may be relied on before the next step.
    controller->CheckDB();
    EXPECT_EQ(controller->dbPath, target.string());
    EXPECT_FALSE(log.Contains("启动MVC框架"));  // the copy finishes in the frame loop
    game.Step();
    EXPECT_TRUE(std::filesystem::exists(target));
    EXPECT_TRUE(log.Contains("启动MVC框架"));

    // Without clearing, the message from the first call would make the next check pass on its own.
    log.Clear();
    controller->CheckDB();  // the file is there now: start-up at once
    EXPECT_TRUE(log.Contains("启动MVC框架"));
}

}  // namespace
