// The idle scripts run by the program against the test database: a new warrior's idle battle
// starts an idle period on map 1; hours later (the period's start moved back on the server, with a
// rate for the map) the returning player finds the idle-reward screen over the main menu, cannot
// close it, and is paid once.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/ProgramRun.h"
#include "support/TestDatabase.h"

namespace {

namespace fs = std::filesystem;

using programrun::Outcome;
using programrun::RunScript;

class IdleScript : public programrun::ScriptFixture {
protected:
    IdleScript() : ScriptFixture("guaji-idle-") {}
};

TEST_F(IdleScript, TheTimeAwayIsPaidOnceOnComingBack) {
    const fs::path data = folder / "data";
    const Outcome first = RunScript(Script("idle.script"), folder, data);
    ASSERT_EQ(first.status, 0) << first.output;

    const auto access = testsupport::Database().Connect();
    auto link = access->ExecuteQuery("SELECT `Uid` FROM `user_tap` WHERE `Tapid` = ?", {programrun::LocalTapid(data)});
    ASSERT_TRUE(link->Read());
    const std::string uid = link->GetValueText(0);
    auto period = access->ExecuteQuery("SELECT `pos` FROM `user_HangUp` WHERE `uid` = ?", {uid});
    ASSERT_TRUE(period->Read());
    EXPECT_EQ(period->GetValueText(0), "1");
    access->ExecuteQuery(
        "UPDATE `user_HangUp` SET `time` = DATE_FORMAT(NOW() - INTERVAL 3 HOUR, '%Y-%m-%d %H:%i:%s') WHERE `uid` = ?",
        {uid});
    access->ExecuteQuery("DELETE FROM `HangUp` WHERE `uid` = ?", {uid});
    access->ExecuteQuery("INSERT INTO `HangUp` VALUES (1, ?, 120, 0)", {uid});

    const Outcome again = RunScript(Script("idle-returning.script"), folder, data);
    ASSERT_EQ(again.status, 0) << again.output;
    EXPECT_NE(again.output.find("离线地图 : 新手村\n离线时间 : 03:00:"), std::string::npos) << again.output;
    EXPECT_NE(again.output.find("[离线收益] 获取经验"), std::string::npos) << again.output;
    for (const char* shot : {"idle-fighting.png", "idle-pending.png", "idle-paid.png"}) {
        EXPECT_TRUE(fs::exists(folder / shot)) << shot;
    }
    period = access->ExecuteQuery("SELECT `pos` FROM `user_HangUp` WHERE `uid` = ?", {uid});
    ASSERT_TRUE(period->Read());
    EXPECT_EQ(period->GetValueText(0), "0");
}

}  // namespace
