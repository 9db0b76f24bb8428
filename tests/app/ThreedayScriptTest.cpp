// The three-day gift scripts run by the program against the test database: a new warrior claims
// day 1 from the main menu (day 2 before it and a second claim that day refused), the test moves
// the claim a day back, and after a restart day 1 shows claimed and day 2 is taken; the row holds
// both claims.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/ProgramRun.h"
#include "support/TestDatabase.h"

namespace {

namespace fs = std::filesystem;

using programrun::Outcome;
using programrun::RunScript;

class ThreedayScript : public programrun::ScriptFixture {
protected:
    ThreedayScript() : ScriptFixture("guaji-threeday-") {}
};

TEST_F(ThreedayScript, OneClaimADayInOrderKeptAcrossARestart) {
    const fs::path data = folder / "data";
    const Outcome first = RunScript(Script("threeday.script"), folder, data);
    ASSERT_EQ(first.status, 0) << first.output;
    for (const char* text : {"请先领取前一天的奖励", "神环剑*1", "今日已经领取"}) {
        EXPECT_NE(first.output.find(text), std::string::npos) << text << "\n" << first.output;
    }
    const std::string uid = LocalUid(data);
    ASSERT_FALSE(uid.empty());
    const auto access = testsupport::Database().Connect();
    access->ExecuteQuery(
        "UPDATE `threedayluxurygift` SET `LastTime` = DATE_FORMAT(STR_TO_DATE(`LastTime`, '%Y-%m-%d %H:%i:%s') "
        "- INTERVAL 1 DAY, '%Y-%m-%d %H:%i:%s') WHERE `useruid` = ?",
        {uid});

    const Outcome again = RunScript(Script("threeday-returning.script"), folder, data);
    ASSERT_EQ(again.status, 0) << again.output;
    EXPECT_NE(again.output.find("获得:百年魂环*1"), std::string::npos) << again.output;
    for (const char* shot : {"threeday-open.png", "threeday-day1.png", "threeday-day2.png"}) {
        EXPECT_TRUE(fs::exists(folder / shot)) << shot;
    }
    auto row = access->ExecuteQuery("SELECT `Stage` FROM `threedayluxurygift` WHERE `useruid` = ?", {uid});
    ASSERT_TRUE(row->Read());
    EXPECT_EQ(row->GetValueText(0), "2");
}

}  // namespace
