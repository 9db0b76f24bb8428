// The festival shop scripts run by the program against the test database: a new warrior is made,
// the test starts festival 2 and gives 100 月饼, and after a restart the warrior opens the shop
// from the hall, exchanges 40 月饼 for 2000000 gold and 50 for 5 金条 (a count it cannot pay is
// refused without a word); the rows hold the exchanges.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/ProgramRun.h"
#include "support/TestDatabase.h"

namespace {

namespace fs = std::filesystem;

using programrun::Outcome;
using programrun::RunScript;

class FestivalScript : public programrun::ScriptFixture {
protected:
    FestivalScript() : ScriptFixture("guaji-festival-") {}
    ~FestivalScript() override { testsupport::Database().RunSql("UPDATE `versions` SET `Activity` = 1"); }
};

TEST_F(FestivalScript, TheHallOpensTheShopAndExchangesLandInTheRows) {
    const fs::path data = folder / "data";
    const Outcome first = RunScript(Script("festival.script"), folder, data);
    ASSERT_EQ(first.status, 0) << first.output;
    const std::string uid = LocalUid(data);
    ASSERT_FALSE(uid.empty());
    const auto access = testsupport::Database().Connect();
    access->ExecuteQuery(
        "UPDATE `lao_bag_consumables` SET `value` = CONCAT(`value`, '月饼,Mineral,100,1;') WHERE `userid` = ?", {uid});
    testsupport::Database().RunSql("UPDATE `versions` SET `Activity` = 2");
    auto money = access->ExecuteQuery("SELECT `Money` FROM `User_Base` WHERE `uid` = ?", {uid});
    ASSERT_TRUE(money->Read());
    const long long before = std::stoll(money->GetValueText(0));
    money.reset();

    const Outcome again = RunScript(Script("festival-returning.script"), folder, data);
    ASSERT_EQ(again.status, 0) << again.output;
    for (const char* text : {"兑换 金币*1000000 * 2 成功", "兑换 金条*5 * 1 成功"}) {
        EXPECT_NE(again.output.find(text), std::string::npos) << text << "\n" << again.output;
    }
    for (const char* shot : {"festival-dialog.png", "festival-shop.png", "festival-popup.png", "festival-short.png",
                             "festival-back.png"}) {
        EXPECT_TRUE(fs::exists(folder / shot)) << shot;
    }
    money = access->ExecuteQuery("SELECT `Money` FROM `User_Base` WHERE `uid` = ?", {uid});
    ASSERT_TRUE(money->Read());
    EXPECT_EQ(std::stoll(money->GetValueText(0)), before + 2000000);
    money.reset();
    auto stacks = access->ExecuteQuery("SELECT `value` FROM `lao_bag_consumables` WHERE `userid` = ?", {uid});
    ASSERT_TRUE(stacks->Read());
    const std::string value = stacks->GetValueText(0);
    EXPECT_NE(value.find("月饼,Mineral,10,"), std::string::npos) << value;
    EXPECT_NE(value.find("金条,Mineral,5,"), std::string::npos) << value;
}

}  // namespace
