// The smithy script run by the program against the test database: a new warrior reaches the red
// smithy and the title screen from the main menu; a strengthening without the ore spends nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/ProgramRun.h"
#include "support/TestDatabase.h"

namespace {

namespace fs = std::filesystem;

class SmithyScript : public programrun::ProgramFixture {
protected:
    SmithyScript() : ProgramFixture("guaji-smithy-") {}
    void SetUp() override {
        ProgramFixture::SetUp();
        if (HasFatalFailure()) return;
        testsupport::Database().LoadContent();
    }
};

TEST_F(SmithyScript, TheSmithyShowsTheCostRefusesWithoutOreAndTheTitlesAreListed) {
    const fs::path data = folder / "data";
    const auto run = programrun::RunScript(testsupport::Database().SourceDir() / "tests" / "app" / "smithy.script",
                                           folder, data);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("强化+1消耗 黑铁矿石"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("黑铁矿石不足"), std::string::npos) << run.output;
    EXPECT_TRUE(fs::exists(folder / "smithy.png"));
    EXPECT_TRUE(fs::exists(folder / "titles.png"));

    std::ifstream file(data / "taptap_account.json");
    const std::string tapid = nlohmann::json::parse(file).at("objectId").get<std::string>();
    const auto access = testsupport::Database().Connect();
    auto gold = access->ExecuteQuery(
        "SELECT b.`Money` FROM `user_tap` t JOIN `User_Base` b ON b.`uid` = t.`Uid` WHERE t.`Tapid` = ?", {tapid});
    ASSERT_TRUE(gold->Read());
    // The refused strengthening took no gold (the menu's battle may have paid some meanwhile).
    EXPECT_GE(std::stoll(gold->GetValueText(0)), 100000);
}

}  // namespace
