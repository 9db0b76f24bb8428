// The market scripts run by the program against the test database: a new player sees another
// player's listing and a closed stall; raised to VIP level 1 the same player lists five potions,
// paying the fee once, and the goods leave the stored bag.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/ProgramRun.h"
#include "support/TestDatabase.h"

namespace {

namespace fs = std::filesystem;

using programrun::Outcome;
using programrun::RunScript;

class MarketScript : public programrun::ScriptFixture {
protected:
    MarketScript() : ScriptFixture("guaji-market-") {}
};

TEST_F(MarketScript, AListingFromTheStallIsStored) {
    const auto access = testsupport::Database().Connect();
    access->ExecuteQuery("DELETE FROM `onlinestores1` WHERE `uid` = 'someone-else'");
    access->ExecuteQuery("INSERT INTO `onlinestores1` VALUES (0, 'someone-else', '超级蓝药', 2, 3, 50, '', '', '别人', 0)");
    const fs::path data = folder / "data";
    const Outcome first = RunScript(Script("market.script"), folder, data);
    ASSERT_EQ(first.status, 0) << first.output;
    EXPECT_NE(first.output.find("您的余额不足以支付交易手续费(10%),摊位已暂时关闭"), std::string::npos) << first.output;

    auto link = access->ExecuteQuery("SELECT `Uid` FROM `user_tap` WHERE `Tapid` = ?", {programrun::LocalTapid(data)});
    ASSERT_TRUE(link->Read());
    const std::string uid = link->GetValueText(0);
    access->ExecuteQuery("UPDATE `User_Base` SET `Money` = 20000 WHERE `uid` = ?", {uid});
    // The VIP level comes with the yuanbao totals.
    access->ExecuteQuery("DELETE FROM `sumjournal` WHERE `uid` = ?", {uid});
    access->ExecuteQuery("INSERT INTO `sumjournal` VALUES (0, ?, 0, 0, 0, 0, 0, 0, 1)", {uid});

    const Outcome again = RunScript(Script("market-returning.script"), folder, data);
    ASSERT_EQ(again.status, 0) << again.output;
    EXPECT_NE(again.output.find("上架成功"), std::string::npos) << again.output;
    auto row = access->ExecuteQuery("SELECT `name`, `number`, `Price`, `sale` FROM `onlinestores1` WHERE `uid` = ?", {uid});
    ASSERT_TRUE(row->Read());
    EXPECT_EQ(row->GetValueText(0), "小瓶血药");
    EXPECT_EQ(row->GetValueText(1), "5");
    EXPECT_EQ(row->GetValueText(2), "30");
    EXPECT_EQ(row->GetValueText(3), "0");
    EXPECT_FALSE(row->Read());
    auto money = access->ExecuteQuery("SELECT `Money` FROM `User_Base` WHERE `uid` = ?", {uid});
    ASSERT_TRUE(money->Read());
    EXPECT_EQ(money->GetValueText(0), "10000");
    for (const char* shot : {"market-list.png", "market-form.png", "market-stall.png", "market-back.png"}) {
        EXPECT_TRUE(fs::exists(folder / shot)) << shot;
    }
}

}  // namespace
