// The VIP road run by the program against the test database: the day's sign-in, a month card and
// its day claimed, a recharge, VIP level 1 bought, and the market stall open.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/ProgramRun.h"
#include "support/TestDatabase.h"

namespace {

namespace fs = std::filesystem;

using programrun::Outcome;
using programrun::RunScript;

class VipScript : public programrun::ScriptFixture {
protected:
    VipScript() : ScriptFixture("guaji-vip-") {}
};

TEST_F(VipScript, SignInMonthCardVipLevelAndTheStallOpens) {
    const fs::path data = folder / "data";
    const Outcome run = RunScript(Script("vip.script"), folder, data);
    ASSERT_EQ(run.status, 0) << run.output;
    for (const char* text : {"[签到成功]", "已签到", "[月卡奖励]", "[领取奖励]"}) {
        EXPECT_NE(run.output.find(text), std::string::npos) << text << "\n" << run.output;
    }
    EXPECT_EQ(run.output.find("您的余额不足以支付交易手续费(10%),摊位已暂时关闭"), std::string::npos) << run.output;

    const auto access = testsupport::Database().Connect();
    auto link = access->ExecuteQuery("SELECT `Uid` FROM `user_tap` WHERE `Tapid` = ?", {programrun::LocalTapid(data)});
    ASSERT_TRUE(link->Read());
    const std::string uid = link->GetValueText(0);
    auto journal = access->ExecuteQuery("SELECT `EquityNumber`, `Rechargenumber` FROM `sumjournal` WHERE `uid` = ?", {uid});
    ASSERT_TRUE(journal->Read());
    EXPECT_EQ(journal->GetValueText(0), "1");
    EXPECT_EQ(journal->GetValueText(1), "2");  // the recharge of 12 and the month card's day
    for (const char* shot : {"vip-signin.png", "vip-signin-done.png", "vip-recharge.png", "vip-monthcards.png",
                             "vip-level0.png", "vip-monthview.png", "vip-level1.png", "vip-stall.png"}) {
        EXPECT_TRUE(fs::exists(folder / shot)) << shot;
    }
}

}  // namespace
