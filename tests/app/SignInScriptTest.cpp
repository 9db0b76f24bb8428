// The sign-in scripts the README shows, run by the program against the test database: a new
// player from the sign-in screen to the main menu, then the same device straight back to it; and
// the guide script on a new player's main menu.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/ProgramRun.h"
#include "support/TestDatabase.h"

namespace {

namespace fs = std::filesystem;

using programrun::Outcome;
using programrun::RunScript;

// The uids the account of the device's data folder is linked to (its `user_tap` rows).
std::vector<std::string> AccountUids(const fs::path& data) {
    const std::string tapid = programrun::LocalTapid(data);
    const auto access = testsupport::Database().Connect();
    auto links = access->ExecuteQuery("SELECT `Uid` FROM `user_tap` WHERE `Tapid` = ?", {tapid});
    std::vector<std::string> uids;
    while (links->Read()) uids.push_back(links->GetValueText(0));
    return uids;
}

class SignInScript : public programrun::ScriptFixture {
protected:
    SignInScript() : ScriptFixture("guaji-signin-") {}
};

TEST_F(SignInScript, ANewPlayerReachesTheMainMenuAndComesBackStraightToIt) {
    const fs::path data = folder / "data";
    const Outcome first = RunScript(Script("signin.script"), folder, data);
    ASSERT_EQ(first.status, 0) << first.output;
    for (const char* text : {"请先阅读并勾选同意协议", "即将开放", "请选择职业", "100000"}) {
        EXPECT_NE(first.output.find(text), std::string::npos) << text << "\n" << first.output;
    }
    for (const char* shot : {"signin-zones.png", "signin-hero.png", "signin-menu.png"}) {
        EXPECT_TRUE(fs::exists(folder / shot)) << shot;
    }

    const Outcome again = RunScript(Script("signin-returning.script"), folder, data);
    EXPECT_EQ(again.status, 0) << again.output;
    EXPECT_TRUE(fs::exists(folder / "signin-returning.png"));

    // One account on the device, one account row, one hero: the second run created nothing.
    const std::vector<std::string> uids = AccountUids(data);
    ASSERT_EQ(uids.size(), 1u);
    const std::string& uid = uids[0];
    const auto access = testsupport::Database().Connect();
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

// The guide script: a new player sees the guide's first task, taps it for its description, and the
// equipment screen's recycle-all counts for the day's welfare task in the player's row.
TEST_F(SignInScript, ANewPlayerSeesTheFirstTaskAndTheRecycleCountsForTheDay) {
    const fs::path data = folder / "data";
    const Outcome run = RunScript(Script("guide.script"), folder, data);
    ASSERT_EQ(run.status, 0) << run.output;
    for (const char* text : {"[初入江湖] 挂机地图→关卡1击杀10只怪物", "回收完成"}) {
        EXPECT_NE(run.output.find(text), std::string::npos) << text << "\n" << run.output;
    }
    EXPECT_TRUE(fs::exists(folder / "guide-menu.png"));

    const std::vector<std::string> uids = AccountUids(data);
    ASSERT_EQ(uids.size(), 1u);
    const std::string& uid = uids[0];
    const auto access = testsupport::Database().Connect();
    auto guide = access->ExecuteQuery("SELECT `taskid`, `taskorder` FROM `user_greentasknew` WHERE `useruid` = ?", {uid});
    ASSERT_TRUE(guide->Read());
    EXPECT_EQ(guide->GetValueText(0), "1035");
    EXPECT_EQ(guide->GetValueText(1), "0");
    auto welfare = access->ExecuteQuery("SELECT `TaskProgress` FROM `welfareactivitytask` WHERE `useruid` = ?", {uid});
    ASSERT_TRUE(welfare->Read());
    EXPECT_EQ(welfare->GetValueText(0), "0;1;0;0;0;0;0;0;0;0;0;0");
    EXPECT_FALSE(welfare->Read());
}

// The new-player script: a warrior as created kills and levels in the menu's idle battle, then
// follows the guide onto stage 1 for its first two tasks, onto stage 2 for the third, and
// reaches the fourth.
TEST_F(SignInScript, ANewPlayerFollowsTheGuideToItsFourthTask) {
    const fs::path data = folder / "data";
    const Outcome run = RunScript(Script("newplayer.script"), folder, data);
    ASSERT_EQ(run.status, 0) << run.output;
    for (const char* text : {"(10/10)", "小试牛刀：击杀5只鸡 (5/5)", "已经完成当前的任务", "书页*20",
                             "骷髅猎手：前往骷髅洞击杀10只骷髅 (10/10)", "铁剑*1"}) {
        EXPECT_NE(run.output.find(text), std::string::npos) << text << "\n" << run.output;
    }
    for (const char* shot : {"newplayer-menu.png", "newplayer-stage.png", "newplayer-task3.png", "newplayer-stage2.png",
                             "newplayer-task4.png"}) {
        EXPECT_TRUE(fs::exists(folder / shot)) << shot;
    }
}

}  // namespace
