// The shop scripts run by the program against the test database: a new warrior buys ten small
// HP potions in the menu's shop, chooses them for the HP slot on the potion settings screen and
// saves; the gold, the bag row and the setting row hold it, and after a restart the screen shows
// the potions and the choice again.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/ProgramRun.h"
#include "support/TestDatabase.h"

namespace {

namespace fs = std::filesystem;

using programrun::Outcome;
using programrun::RunScript;

class ShopScript : public programrun::ScriptFixture {
protected:
    ShopScript() : ScriptFixture("guaji-shop-") {}
};

TEST_F(ShopScript, BoughtPotionsAndTheirSlotComeBackAfterARestart) {
    const fs::path data = folder / "data";
    const Outcome first = RunScript(Script("shop.script"), folder, data);
    ASSERT_EQ(first.status, 0) << first.output;
    for (const char* text : {"购买成功 小瓶血药*10", "选中 小瓶血药 CD 3s回复血量 45 生命低于70%使用", "战斗设置保存成功"}) {
        EXPECT_NE(first.output.find(text), std::string::npos) << text << "\n" << first.output;
    }
    for (const char* shot : {"shop-list.png", "shop-dialog.png", "shop-settings.png", "shop-popup.png"}) {
        EXPECT_TRUE(fs::exists(folder / shot)) << shot;
    }

    const std::string uid = LocalUid(data);
    ASSERT_FALSE(uid.empty());
    const auto access = testsupport::Database().Connect();
    auto ledger = access->ExecuteQuery("SELECT COUNT(*) FROM `loglist` WHERE `uid` = ? AND `info` LIKE ?",
                                       {uid, "%购买小瓶血药*10"});
    ASSERT_TRUE(ledger->Read());
    EXPECT_EQ(ledger->GetInt64(0), 1);  // paid once
    ledger.reset();
    auto bag = access->ExecuteQuery("SELECT `value` FROM `lao_bag_consumables` WHERE `userid` = ?", {uid});
    ASSERT_TRUE(bag->Read());
    EXPECT_NE(bag->GetValueText(0).find("小瓶血药,Consume,10,"), std::string::npos) << bag->GetValueText(0);
    bag.reset();
    auto setting = access->ExecuteQuery("SELECT `hp`, `hpValue` FROM `Base_BattleSetting` WHERE `userid` = ?", {uid});
    ASSERT_TRUE(setting->Read());
    EXPECT_EQ(setting->GetValueText(0), "小瓶血药");
    EXPECT_EQ(setting->GetValueText(1), "70");
    setting.reset();

    const Outcome again = RunScript(Script("shop-returning.script"), folder, data);
    ASSERT_EQ(again.status, 0) << again.output;
    EXPECT_TRUE(fs::exists(folder / "shop-returning.png"));
}

}  // namespace
