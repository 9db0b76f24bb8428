// The hall scripts run by the program against the test database: a new warrior walks the service
// hall's pages and the office hall's pages in turn; with gold and silver granted it buys a piece
// of the special-goods store and recycles it, and the rows hold what was bought and paid.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/ProgramRun.h"
#include "support/TestDatabase.h"

namespace {

namespace fs = std::filesystem;

using programrun::Outcome;
using programrun::RunScript;

class HallsScript : public programrun::ScriptFixture {
protected:
    HallsScript() : ScriptFixture("guaji-halls-") {}
};

TEST_F(HallsScript, TheHallsPagesInTurnThenASpecialGoodsPurchaseAndItsRecycling) {
    const fs::path data = folder / "data";
    const Outcome first = RunScript(Script("halls.script"), folder, data);
    ASSERT_EQ(first.status, 0) << first.output;
    for (const char* text : {"购买成功", "未满足前置条件", "元宝不足"}) {
        EXPECT_NE(first.output.find(text), std::string::npos) << text << "\n" << first.output;
    }
    for (const char* shot : {"halls-sd.png", "halls-gh.png", "halls-gh-tips.png", "halls-txdy.png", "halls-phb.png",
                             "halls-mysd.png", "halls-jn.png", "halls-xsch.png", "halls-ttzx.png", "halls-tjp.png",
                             "halls-lbm.png", "halls-mrt.png", "halls-office-skill.png", "halls-office-ring.png",
                             "halls-office-pet.png", "halls-office-transfer.png", "halls-office-ranking.png",
                             "halls-menu.png"}) {
        EXPECT_TRUE(fs::exists(folder / shot)) << shot;
    }
    const std::string uid = LocalUid(data);
    ASSERT_FALSE(uid.empty());
    const auto access = testsupport::Database().Connect();
    auto counts = access->ExecuteQuery("SELECT `SdSet` FROM `user_setting` WHERE `uid` = ?", {uid});
    ASSERT_TRUE(counts->Read());
    EXPECT_EQ(counts->GetValueText(0), "0,0,0,0,0,1,0,0,0");

    // Every piece qualifies for the recycling here, so the bought one goes back.
    access->ExecuteQuery("UPDATE `User_Base` SET `Money` = 1000000, `Silver` = 1000 WHERE `uid` = ?", {uid});
    access->ExecuteQuery("UPDATE `specialgoods_info` SET `baseLv` = 0, `baseQuality` = 1 WHERE `id` = 1");
    const Outcome goods = RunScript(Script("halls-goods.script"), folder, data);
    access->ExecuteQuery("UPDATE `specialgoods_info` SET `baseLv` = 6, `baseQuality` = 5 WHERE `id` = 1");
    ASSERT_EQ(goods.status, 0) << goods.output;
    for (const char* text : {"本次购买将花费：50元宝", "恭喜获得", "奇货收益"}) {
        EXPECT_NE(goods.output.find(text), std::string::npos) << text << "\n" << goods.output;
    }
    for (const char* shot : {"goods-hub.png", "goods-list.png", "goods-bought.png", "goods-recycle.png", "goods-recycled.png"}) {
        EXPECT_TRUE(fs::exists(folder / shot)) << shot;
    }
    auto base = access->ExecuteQuery("SELECT `Money`, `Silver` FROM `User_Base` WHERE `uid` = ?", {uid});
    ASSERT_TRUE(base->Read());
    const int money = std::stoi(base->GetValueText(0));
    EXPECT_GE(money, 950000);  // the 50000 to open, plus the recycling's gold
    EXPECT_LT(money, 1000000);
    EXPECT_GE(std::stoi(base->GetValueText(1)), 951);       // 1000 less 50, plus the recycling's silver
}

}  // namespace
