// The guide script the README shows, run by the program against the test database: a new player
// sees the guide's first task, taps it for its description, and the bag's recycle counts for the
// day's welfare task in the player's row.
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

class GuideScript : public programrun::ProgramFixture {
protected:
    GuideScript() : ProgramFixture("guaji-guide-") {}
    void SetUp() override {
        ProgramFixture::SetUp();
        if (HasFatalFailure()) return;
        testsupport::Database().LoadContent();
    }
};

TEST_F(GuideScript, ANewPlayerSeesTheFirstTaskAndTheRecycleCountsForTheDay) {
    const fs::path data = folder / "data";
    const Outcome run =
        RunScript(testsupport::Database().SourceDir() / "tests" / "app" / "guide.script", folder, data);
    ASSERT_EQ(run.status, 0) << run.output;
    for (const char* text : {"[初入江湖] 在新手村击杀10只怪物", "回收完成"}) {
        EXPECT_NE(run.output.find(text), std::string::npos) << text << "\n" << run.output;
    }
    EXPECT_TRUE(fs::exists(folder / "guide-menu.png"));

    std::ifstream file(data / "taptap_account.json");
    const std::string tapid = nlohmann::json::parse(file).at("objectId").get<std::string>();
    const auto access = testsupport::Database().Connect();
    auto links = access->ExecuteQuery("SELECT `Uid` FROM `user_tap` WHERE `Tapid` = ?", {tapid});
    ASSERT_TRUE(links->Read());
    const std::string uid = links->GetValueText(0);
    auto guide = access->ExecuteQuery("SELECT `taskid`, `taskorder` FROM `user_greentasknew` WHERE `useruid` = ?", {uid});
    ASSERT_TRUE(guide->Read());
    EXPECT_EQ(guide->GetValueText(0), "1035");
    EXPECT_EQ(guide->GetValueText(1), "0");
    auto welfare = access->ExecuteQuery("SELECT `TaskProgress` FROM `welfareactivitytask` WHERE `useruid` = ?", {uid});
    ASSERT_TRUE(welfare->Read());
    EXPECT_EQ(welfare->GetValueText(0), "0;1;0;0;0;0;0;0;0;0;0;0");
    EXPECT_FALSE(welfare->Read());
}

}  // namespace
