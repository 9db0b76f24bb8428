// The player's setting records against the test database: read with defaults, written back, the
// idle samples of one player apart from another's, and the sweep settings back after a restart.
#include <memory>
#include <string>

#include "game/model/BattleSettingVO.h"
#include "game/model/Hang_VO.h"
#include "game/model/HideMapSettingVO.h"
#include "game/model/User_OffLineSettingVO.h"
#include "game/model/anto_setting_vo.h"
#include "CloudTestSupport.h"

namespace {

using namespace cloudtest;
using Common::SumSave;
using MVC::NotiList;

// Signs a player in, sends the notifications that read or write a setting, and compares the shared
// SumSave state with the rows a direct query finds. SignIn stores the account's uid and RowsOf
// searches by it, so a test signs in before it looks at a table. Restart empties the state and
// signs in again, which sets uid anew, so values checked after it cannot be left over in memory.
class HeroSettings : public CloudTest {
protected:
    void SignIn(const std::string& tapid) {
        Bootstrap();
        EnterZone(tapid, 2);
        uid = SumSave::AccountUid();
    }
    // A new process: empty game state, new proxies and connections, the sign-in road again.
    void Restart(const std::string& tapid) {
        Unregister();
        SumSave::ResetForTests();
        Register();
        SignIn(tapid);
    }
    std::vector<Row> RowsOf(const std::string& table, const std::string& key) {
        // Table and key are joined into the text because a placeholder can stand only for a value.
        // The key varies because the tables name the player's column differently: userid in
        // Base_BattleSetting, useuid in HideMapSetting and anto_setting.
        return Query("SELECT * FROM `" + table + "` WHERE `" + key + "` = ?", {uid});
    }
    std::string uid;
};

TEST_F(HeroSettings, MissingRowsAreMadeWithDefaults) {
    SignIn(FreshTapid());
    Send(NotiList::Read_Battle_Setting);
    ASSERT_TRUE(SumSave::CrtBattleSetting);
    EXPECT_EQ(SumSave::CrtBattleSetting->ID, 1);
    EXPECT_EQ(SumSave::CrtBattleSetting->hp, "");
    auto battle = RowsOf("Base_BattleSetting", "userid");
    ASSERT_EQ(battle.size(), 1u);
    EXPECT_EQ(battle[0].at("hp"), "");
    EXPECT_EQ(battle[0].at("hpValue"), "0");
    EXPECT_EQ(battle[0].at("auxiliary"), "");

    Send(NotiList::Read_HideMap_Setting);
    ASSERT_TRUE(SumSave::CrtHideMapSetting);
    const auto hide = RowsOf("HideMapSetting", "useuid");
    ASSERT_EQ(hide.size(), 1u);
    EXPECT_EQ(hide[0].at("pos"), "1");
    EXPECT_EQ(hide[0].at("type"), "1");
    EXPECT_EQ(hide[0].at("number"), "0");

    // Read again: the stored row, no second row.
    Send(NotiList::Read_Battle_Setting);
    EXPECT_EQ(RowsOf("Base_BattleSetting", "userid").size(), 1u);
}

TEST_F(HeroSettings, WriteBacksStoreTheUpdateColumns) {
    SignIn(FreshTapid());
    Send(NotiList::Read_Battle_Setting);
    // Copies the pointer, not the record: the edits below change the object SumSave holds, and
    // that object is also the body of the notification.
    auto set = SumSave::CrtBattleSetting;
    set->hp = "强效金创药";
    set->hpValue = 40;
    set->moment = "万年雪霜";
    set->momentValue = 25;
    Send(NotiList::Refresh_Battle_Setting, set);
    auto battle = RowsOf("Base_BattleSetting", "userid").at(0);
    EXPECT_EQ(battle.at("hp"), "强效金创药");
    EXPECT_EQ(battle.at("hpValue"), "40");
    EXPECT_EQ(battle.at("moment"), "万年雪霜");
    EXPECT_EQ(battle.at("momentValue"), "25");

    Send(NotiList::Read_HideMap_Setting);
    SumSave::CrtHideMapSetting->pos = 4;
    SumSave::CrtHideMapSetting->time = "2023-01-02";
    Send(NotiList::Refresh_HideMap_Setting, SumSave::CrtHideMapSetting);
    const auto hide = RowsOf("HideMapSetting", "useuid").at(0);
    EXPECT_EQ(hide.at("pos"), "4");
    EXPECT_EQ(hide.at("time"), "2023-01-02");

    // No read is sent for this record, so the sign-in must have filled it. The refresh carries no
    // body either: the new values reach the table through SumSave alone.
    ASSERT_TRUE(SumSave::user_OffLine);
    SumSave::user_OffLine->QualityGrade = 3;
    SumSave::user_OffLine->RefreshTime = 7;
    Send(NotiList::RefreshOffLineSetting);
    const auto off = Query("SELECT * FROM `User_OffLineSetting` WHERE `uid` = ?", {uid});
    ASSERT_EQ(off.size(), 1u);
    EXPECT_EQ(off[0].at("QualityGrade"), "3");
    EXPECT_EQ(off[0].at("RefreshTime"), "7");
}

TEST_F(HeroSettings, ASettingWrittenBeforeItsFirstReadIsStoredNotLost) {
    SignIn(FreshTapid());
    // Built here instead of taken from SumSave, so the write cannot lean on a row made by an
    // earlier Read_Battle_Setting.
    auto set = std::make_shared<BattleSettingVO>();
    set->mp = "魔法药";
    set->mpValue = 30;
    Send(NotiList::Refresh_Battle_Setting, set);
    const auto battle = RowsOf("Base_BattleSetting", "userid");
    ASSERT_EQ(battle.size(), 1u);
    EXPECT_EQ(battle[0].at("mp"), "魔法药");
    EXPECT_EQ(battle[0].at("mpValue"), "30");
    // Writing the same values again changes no row and makes no second one.
    Send(NotiList::Refresh_Battle_Setting, set);
    // MySQL by default reports no affected rows for an UPDATE that changes nothing, so an insert
    // decided on that count alone would add a second row here.
    EXPECT_EQ(RowsOf("Base_BattleSetting", "userid").size(), 1u);
}

TEST_F(HeroSettings, IdleSamplesOfOnePlayerLeaveAnotherPlayersAlone) {
    SignIn(FreshTapid());
    const std::string first = uid;
    auto mine = std::make_shared<Hang_VO>();
    mine->id = 901;
    mine->number = 10;
    Send(NotiList::CrateHang, mine);
    // The test never set this uid; it was filled in on the sent object itself.
    EXPECT_EQ(mine->uid, first);

    Restart(FreshTapid());
    auto theirs = std::make_shared<Hang_VO>();
    // The same id as the first player's sample: only uid tells the rows apart, and an update by id
    // alone would turn the first player's 10 into 700 too.
    theirs->id = 901;
    theirs->number = 3;
    Send(NotiList::CrateHang, theirs);
    theirs->number = 700;
    theirs->boss = 2;
    Send(NotiList::RefreshHang, theirs);

    // The two players of this run only: the database outlives a run (--gtest_repeat).
    const auto rows = Query(
        "SELECT `uid`, `number`, `boss` FROM `HangUp` WHERE `id` = 901 AND `uid` IN (?, ?) ORDER BY `number`",
        {first, uid});
    ASSERT_EQ(rows.size(), 2u);
    // The sort on number fixes the order: 10 is the first player's row, 700 the second's.
    EXPECT_EQ(rows[0].at("uid"), first);
    EXPECT_EQ(rows[0].at("number"), "10");
    EXPECT_EQ(rows[1].at("uid"), uid);
    EXPECT_EQ(rows[1].at("number"), "700");
    EXPECT_EQ(rows[1].at("boss"), "2");
}

TEST_F(HeroSettings, SweepSettingsAreBackAfterARestart) {
    const std::string tapid = FreshTapid();
    SignIn(tapid);
    // The sign-in made the row with the default progress.
    ASSERT_TRUE(SumSave::user_anto_setting);
    EXPECT_EQ(SumSave::user_anto_setting->animal_anto, std::vector<int>(10, 0));
    auto rows = RowsOf("anto_setting", "useuid");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].at("animal_setting_anto"), "0,0,0,0,0,0,0,0,0,0");

    // Three entries replace ten, so the checks also show that neither the stored text nor the list
    // read back is padded to the default length.
    SumSave::user_anto_setting->animal_anto = {1, 0, 2};
    Send(NotiList::Refresh_anto_setting);
    EXPECT_EQ(RowsOf("anto_setting", "useuid").at(0).at("animal_setting_anto"), "1,0,2");

    Restart(tapid);
    ASSERT_TRUE(SumSave::user_anto_setting);
    // The outer parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ(SumSave::user_anto_setting->animal_anto, (std::vector<int>{1, 0, 2}));
    EXPECT_EQ(RowsOf("anto_setting", "useuid").size(), 1u);
}

TEST_F(HeroSettings, AnUnreadableSweepRowDoesNotStopTheSignIn) {
    const std::string tapid = FreshTapid();
    SignIn(tapid);
    // Goes straight to the table, past the proxies; the second entry is not a number, and the next
    // sign-in has to read it.
    Query("UPDATE `anto_setting` SET `animal_setting_anto` = '1,x' WHERE `useuid` = ?", {uid});
    Restart(tapid);
    ASSERT_TRUE(SumSave::CrtAllHero);
    ASSERT_TRUE(SumSave::user_anto_setting);
    // The unreadable text gives the ten default zeros, not the 1 that could still be parsed.
    EXPECT_EQ(SumSave::user_anto_setting->animal_anto, std::vector<int>(10, 0));
}

} // namespace
