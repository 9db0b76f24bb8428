#include "game/framework/GameLogin.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/TempDir.h"
#include "game/model/SumSave.h"
#include "stand_in/TapTapAntiAddiction.h"
#include "stand_in/TapTapSdk.h"

using Common::SumSave;
using stand_in::TapTapAntiAddiction;
using stand_in::TapTapSdk;

namespace {

const std::string kToken = "T0kenT0kenT0kenT0kenT0kenT0kenT0kenT0ken";

class SignInGameLoginTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::SetPersistentDataPath(dir_.path());
        engine::Settings settings;
        settings.taptap.clientId = "abcdefghij01234567";
        settings.taptap.clientToken = engine::Secret(kToken);
        settings.taptap.serverUrl = "https://account.example";
        GameLogin::UseSettings(settings);
        // Starts the service once per process; before the resets, so that whichever test comes
        // first, the kit's record holds only what the test itself does.
        GameLogin::I();
        TapTapSdk::Reset();
        TapTapAntiAddiction::Reset();
        TapTapSdk::Init(stand_in::TapConfig::FromSettings(settings.taptap));
        // Records "init" as the first kit call, which the tests below count on when they index or
        // compare the call list.
        GameLogin::I().AntiAddictionInit();
        GameLogin::SetStartButton([this](bool show) { shown_.push_back(show); });
        SumSave::Tapid = "";
    }
    void TearDown() override {
        // The callback captures this fixture, so it is removed before the fixture is destroyed.
        GameLogin::SetStartButton(nullptr);
        TapTapSdk::Reset();
        TapTapAntiAddiction::Reset();
        engine::Application::SetPersistentDataPath({});
    }

    // Declared before the engine, so the directory is destroyed after it.
    TempDir dir_;
    engine::Engine engine_;
    std::vector<bool> shown_;
};

TEST_F(SignInGameLoginTest, TheKitsCodeDecidesTheButtons) {
    struct Case {
        std::vector<std::pair<int, std::string>> codes;
        std::vector<bool> shown;
        std::vector<std::string> kitCalls;  // after "init"
        bool signedInAfter;
    };
    // Code 500 shows the button and enters the game. Code 9002 hides it and signs the account out,
    // so no "enter" follows. In the last case 1030 leads to a second "startup", and only the 500
    // after it reports to the button, hence a single true.
    const std::vector<Case> cases{
        {{{500, ""}}, {true}, {"startup", "enter"}, true},
        {{{9002, "切换账号"}}, {false}, {"startup"}, false},
        // Any other code signs in again, and the retry's 500 shows the confirm button.
        {{{1030, "未成年"}, {500, ""}}, {true}, {"startup", "startup", "enter"}, true},
    };
    for (const auto& c : cases) {
        // Run again for each row, so the call records and the id start fresh. It does not empty
        // shown_, which is cleared separately.
        SetUp();
        shown_.clear();
        // Queued before the login, one result for each startup: the row with two codes needs two
        // startups to use them up.
        TapTapAntiAddiction::QueueResults(c.codes);
        engine::LogCapture capture;
        GameLogin::I().Login();
        engine_.Step(12);

        EXPECT_EQ(shown_, c.shown);
        std::vector<std::string> calls;
        for (const auto& call : TapTapAntiAddiction::Calls()) {
            // Keeps the word before the first space, so "startup" followed by an id becomes
            // "startup". Without a space, find returns npos and the whole text stays.
            if (call != "init") calls.push_back(call.substr(0, call.find(' ')));
        }
        EXPECT_EQ(calls, c.kitCalls);
        ASSERT_EQ(SumSave::Tapid.size(), 24u) << "the id is set before the kit runs";
        EXPECT_EQ(TapTapAntiAddiction::Calls()[1], "startup " + SumSave::Tapid);
        for (const auto& [code, msg] : c.codes) {
            EXPECT_TRUE(capture.Contains(fmt::format("code: {} error Message: {}", code, msg)));
        }
        bool signedIn = false;
        TapTapSdk::GetCurrentUser([&](auto account) { signedIn = account != nullptr; });
        // The account is delivered through the callback, which writes to a local variable, so a
        // frame has to run before signedIn is read.
        engine_.Step();
        EXPECT_EQ(signedIn, c.signedInAfter);
    }
}

TEST_F(SignInGameLoginTest, AnAccountOnTheDeviceIsTakenWithoutANewLogin) {
    GameLogin::I().Login();
    engine_.Step(6);
    const std::string first = SumSave::Tapid;
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(TapTapSdk::loginCount(), 1);

    engine::LogCapture capture;
    // Emptied so that the id found afterwards can only come from the second Login, which reuses
    // the account already on the device. The login count therefore stays at 1.
    SumSave::Tapid = "";
    GameLogin::I().Login();
    engine_.Step(6);
    EXPECT_EQ(SumSave::Tapid, first);
    EXPECT_EQ(TapTapSdk::loginCount(), 1);
    EXPECT_TRUE(capture.Contains("已登录"));
}

TEST_F(SignInGameLoginTest, ACancelledLoginChangesNothing) {
    SumSave::Tapid = "before";
    TapTapSdk::FailNextLogin(80002, "cancel");
    engine::LogCapture capture;
    GameLogin::I().Login();
    engine_.Step(6);
    EXPECT_EQ(SumSave::Tapid, "before");
    EXPECT_TRUE(shown_.empty());
    EXPECT_TRUE(capture.Contains("当前未登录"));
    EXPECT_TRUE(capture.Contains("登录失败:cancel"));
    EXPECT_TRUE(capture.Contains("encounter exception:80002 message:cancel"));
    EXPECT_TRUE(capture.Contains("登录取消"));
    // Only the fixture's own "init" is there: without an account the kit is not started.
    EXPECT_EQ(TapTapAntiAddiction::Calls(), std::vector<std::string>{"init"});
}

TEST_F(SignInGameLoginTest, TheLoginLogShowsTheObjectIdAndNoToken) {
    engine::LogCapture capture;
    GameLogin::I().Login();
    engine_.Step(6);
    ASSERT_FALSE(SumSave::Tapid.empty());
    EXPECT_TRUE(capture.Contains("登录成功:" + SumSave::Tapid));
    // The token was handed over in the settings, so each captured line is searched for it in full.
    for (const auto& line : capture.Texts()) EXPECT_EQ(line.find(kToken), std::string::npos) << line;
}

TEST_F(SignInGameLoginTest, LogoutLeavesTheGameAndClosesTheKit) {
    engine::LogCapture capture;
    GameLogin::I().Logout();
    engine_.Step(3);
    EXPECT_TRUE(capture.Contains("未登录"));

    GameLogin::I().Login();
    engine_.Step(6);
    GameLogin::I().Logout();
    engine_.Step(4);
    const auto& calls = TapTapAntiAddiction::Calls();
    // Guards the index below: size() is unsigned, and subtracting 2 from a shorter list would wrap
    // round.
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[calls.size() - 2], "leave");
    EXPECT_EQ(calls.back(), "exit");
}

} // namespace
