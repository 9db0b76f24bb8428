// The developers' test screens run by the program: behind the setting the sign-in screen's corner
// button opens their layout, whose buttons answer in the log; without it the button is not there.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/ProgramRun.h"

namespace {

namespace fs = std::filesystem;

using programrun::Outcome;

class DevScreensScript : public programrun::ScriptFixture {
protected:
    DevScreensScript() : ScriptFixture("guaji-dev-screens-") {}
    // The program on a script with a settings file of `settings`.
    Outcome RunWith(const char* script, const std::string& settings) {
        const fs::path config = folder / "guaji.toml";
        std::ofstream(config) << settings;
        return programrun::Run(folder, folder / "data", "--config '" + config.string() + "' --headless --script '" + Script(script).string() + "'");
    }
};

constexpr const char* kOn =
    "[game]\ndev_screens = true\n[chat]\napp_id = \"wx0123456789abcdef\"\napp_secret = \"0123456789abcdef0123456789abcdef\"\n"
    "api_host = \"https://api.chat.test\"\n";

TEST_F(DevScreensScript, BehindTheSettingTheLayoutOpensAndAnswers) {
    const Outcome run = RunWith("dev-screens.script", kOn);
    ASSERT_EQ(run.status, 0) << run.output;
    for (const char* line : {"测试中心被点击", "] qq", "] wx", "game.dev_screens = true"}) {
        EXPECT_NE(run.output.find(line), std::string::npos) << line << "\n" << run.output;
    }
    EXPECT_EQ(run.output.find("0123456789abcdef0123456789abcdef"), std::string::npos);  // the secret is never printed
    EXPECT_TRUE(fs::exists(folder / "dev-screens.png"));

    const Outcome login = RunWith("dev-screens-login.script", kOn);
    ASSERT_EQ(login.status, 0) << login.output;
    for (const char* line : {"登录按钮点击", "TestTime2 3", "Task1"}) {
        EXPECT_NE(login.output.find(line), std::string::npos) << line << "\n" << login.output;
    }
    EXPECT_TRUE(fs::exists(folder / "dev-screens-login.png"));
    EXPECT_TRUE(fs::exists(folder / "dev-screens-closed.png"));
}

TEST_F(DevScreensScript, WithoutTheSettingThereIsNoWayIn) {
    const Outcome run = RunWith("dev-screens.script", "[game]\ndev_screens = false\n");
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.output.find("MainCanvas/DevScreensEntry"), std::string::npos) << run.output;
}

}  // namespace
