// The sign-in scripts the README shows, run by the program against the test database: a new
// player from the sign-in screen to the main menu, then the same device straight back to it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/ProgramRun.h"
#include "support/TestDatabase.h"

namespace {

namespace fs = std::filesystem;

using programrun::Outcome;
using programrun::RunScript;

class SignInScript : public programrun::ScriptFixture {
protected:
    SignInScript() : ScriptFixture("guaji-signin-") {}
};

TEST_F(SignInScript, ANewPlayerReachesTheMainMenuAndComesBackStraightToIt) {
    const fs::path data = folder / "data";
    const Outcome first = RunScript(Script("signin.script"), folder, data);
    ASSERT_EQ(first.status, 0) << first.output;
    for (const char* text : {"请先阅读并勾选同意协议", "即将开放", "请选择职业", "10w"}) {
        EXPECT_NE(first.output.find(text), std::string::npos) << text << "\n" << first.output;
    }
    for (const char* shot : {"signin-zones.png", "signin-hero.png", "signin-menu.png"}) {
        EXPECT_TRUE(fs::exists(folder / shot)) << shot;
    }

    const Outcome again = RunScript(Script("signin-returning.script"), folder, data);
    EXPECT_EQ(again.status, 0) << again.output;
    EXPECT_TRUE(fs::exists(folder / "signin-returning.png"));

    // One account on the device, one account row, one hero: the second run created nothing.
    std::ifstream file(data / "taptap_account.json");
    const std::string tapid = nlohmann::json::parse(file).at("objectId").get<std::string>();
    const auto access = testsupport::Database().Connect();
    auto links = access->ExecuteQuery("SELECT `Uid` FROM `user_tap` WHERE `Tapid` = ?", {tapid});
    ASSERT_TRUE(links->Read());
    const std::string uid = links->GetValueText(0);
    EXPECT_FALSE(links->Read());
    auto heroes = access->ExecuteQuery("SELECT `Name` FROM `user_base_hero` WHERE `useuid` = ?", {uid});
    ASSERT_TRUE(heroes->Read());
    EXPECT_EQ(heroes->GetValueText(0), "测试法师");
    EXPECT_FALSE(heroes->Read());
    // Entering with a hero stored the uid: the next start shows it under the sign-in screen.
    const Outcome third = RunScript(Script("signin-returning.script"), folder, data);
    EXPECT_EQ(third.status, 0) << third.output;
    EXPECT_NE(third.output.find(uid), std::string::npos) << third.output;
}

TEST_F(SignInScript, OneSeedInTwoFreshDataFoldersGivesTwoAccounts) {
    std::string tapids[2];
    for (int i = 0; i < 2; ++i) {
        const fs::path data = folder / ("data" + std::to_string(i));
        const Outcome run = programrun::Run(folder, data, "--headless --seed 7 --script '" +
                                                              Script("signin.script").string() + "'");
        ASSERT_EQ(run.status, 0) << run.output;
        std::ifstream file(data / "taptap_account.json");
        tapids[i] = nlohmann::json::parse(file).at("objectId").get<std::string>();
    }
    EXPECT_NE(tapids[0], tapids[1]);
}

}  // namespace
