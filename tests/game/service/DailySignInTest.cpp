// The daily sign-in against the server under a fixed server clock: the first sign-in of a day pays
// and resets the day's counters, a second is refused, the hours and a clock set back are gates,
// another client's sign-in of the same day wins, and a refused write lands nothing.
#include <gtest/gtest.h>

#include <string>
#include <optional>
#include <vector>

#include "engine/DateTime.h"
#include "game/cloud/CloudTestSupport.h"
#include "game/model/Advertising_VO.h"
#include "game/model/SignInVO.h"
#include "game/service/DailySignIn.h"
#include "support/GameHarness.h"

namespace {

using Common::SumSave;
using MVC::NotiList;
using cloudtest::Query;
using cloudtest::Sql;
using testsupport::Row;

// Runs the sign-in service against the test database while a spy on the time requests puts
// serverNow in place of the server's time. SetUp creates a fresh account with one hero and keeps
// its uid for direct queries. A test picks the moment with At, fills the day's counters with
// UseTheDay, calls service::SignIn, and compares the stored rows with the copies in SumSave. The
// counters are made non-zero first because otherwise a reset and a refusal would leave the same
// zeros.
class DailySignIn : public cloudtest::CloudTest {
protected:
    engine::DateTime serverNow = engine::DateTime::ParseOrThrow("2030-03-04 08:00:00");
    // Optional, so that the spy can be dropped and built again after a restart within a test.
    std::optional<testsupport::NotificationSpy> clock;

    void SetUp() override {
        CloudTest::SetUp();
        FixServerClock();
        tapid = FreshTapid();
        Bootstrap();
        EnterZone(tapid);
        Send(NotiList::CREATE_HERO, NewHero("签到战士", 1, 1));
        Send(NotiList::Refresh);
        ASSERT_TRUE(SumSave::UserBase && SumSave::UserSignIn);
        uid = SumSave::UserBase->uid;
    }

    // Every read of the server time answers serverNow.
    void FixServerClock() {
        clock.reset();
        clock.emplace(std::vector<std::string>{NotiList::ObtianTime, NotiList::MySql_Base_Db}, "SignInClock");
        // The handler reads serverNow at the moment of each notification, so a later call of At
        // takes effect without building a new spy.
        clock->OnNotification([this](const std::string&, const std::any&) {
            SumSave::nowTime = serverNow;
            SumSave::OpenDateTime = true;
        });
    }
    void At(const std::string& when) { serverNow = engine::DateTime::ParseOrThrow(when); }

    // The day's counters in use: material-shop purchases, map settings (the advertisements
    // second), super experience balls, advertisement views left.
    void UseTheDay() {
        // Assigning over the current size changes the values but keeps the lengths, so the five
        // map settings are stored as 5,5,5,5,5.
        SumSave::SDSettingList.assign(SumSave::SDSettingList.size(), 2);
        SumSave::MapSettingList.assign(SumSave::MapSettingList.size(), 5);
        // The values go to the database as well, so a test can tell a reset in memory from one
        // that was stored.
        称号中心::Instance().SaveSDSetting();
        称号中心::Instance().SaveMapSetting();
        SumSave::UserSignIn->UseExp = 40;
        Send(NotiList::Refresh_User_SignIn);
        // The read is sent on both sides of the UPDATE: an UPDATE changes only a row that already
        // exists, and the second read brings the stored 0 into SumSave for the asserts below.
        Send(NotiList::advertising_Read);
        Query("UPDATE `advertising` SET `advertisingCount` = 0 WHERE `useruid` = ?", {SumSave::AccountUid()});
        Send(NotiList::advertising_Read);
        ASSERT_TRUE(SumSave::advertising);
        ASSERT_EQ(SumSave::advertising->advertisingCount, 0);
    }
    // at(0) throws when the query finds no row, so a missing row fails the test at once.
    Row SignInRow() {
        return Query("SELECT * FROM `usersignininfo` WHERE `useuid` = ?", {SumSave::AccountUid()}).at(0);
    }
    std::string MapSet() { return Query("SELECT `MapSet` FROM `user_mapsetting` WHERE `uid` = ?", {uid}).at(0).at("MapSet"); }
    std::string SdSet() { return Query("SELECT `SdSet` FROM `user_setting` WHERE `uid` = ?", {uid}).at(0).at("SdSet"); }
    // Reads the stored gold, not the copy in memory, so a change shows only once it has landed.
    long long Gold() { return std::stoll(Query("SELECT `Money` FROM `User_Base` WHERE `uid` = ?", {uid}).at(0).at("Money")); }

    std::string tapid;
    std::string uid;
};

TEST_F(DailySignIn, TheFirstSignInOfADayPaysAndResetsTheDayASecondIsRefused) {
    const long long gold = Gold();
    auto first = service::SignIn(service::SignInPlace::Hall, false);
    ASSERT_TRUE(first.landed) << first.text;
    EXPECT_EQ(SignInRow().at("time"), "2030-03-04");
    EXPECT_EQ(Gold(), gold + 200000);
    EXPECT_EQ(screens->alerts.back().first, "签到成功");

    // The next day: the counters used meanwhile go back to 0, the streak goes on.
    At("2030-03-05 09:30:00");
    UseTheDay();
    ASSERT_NE(MapSet(), "0,0,0,0,0");
    // Both sign-ins pay 200000, so after two days the account holds 400000 more than at the start.
    // The second one brings ConsecutiveDay to 1.
    auto next = service::SignIn(service::SignInPlace::Hall, false);
    ASSERT_TRUE(next.landed) << next.text;
    EXPECT_EQ(Gold(), gold + 200000 + 200000);  // the first sign-in starts no streak
    EXPECT_EQ(MapSet(), "0,0,0,0,0");
    EXPECT_EQ(SdSet(), "0,0,0,0,0,0,0,0,0");
    EXPECT_EQ(SumSave::MapSettingList[1], 0);
    EXPECT_EQ(SignInRow().at("UseExp"), "0");
    EXPECT_EQ(SignInRow().at("ConsecutiveDay"), "1");
    EXPECT_EQ(SumSave::advertising->advertisingCount, SumSave::advertising->maxCount);
    EXPECT_EQ(Query("SELECT `advertisingCount` FROM `advertising` WHERE `useruid` = ?", {uid}).at(0).at("advertisingCount"),
              std::to_string(SumSave::advertising->maxCount));

    // A second sign-in that day, by another page or after a restart, is refused.
    UseTheDay();
    // The counters are in use again, so the 5,5,5,5,5 below shows that the refusal reset nothing.
    // Asking from Screen after signing in from Hall shows that the day counts across both places.
    auto again = service::SignIn(service::SignInPlace::Screen, false);
    EXPECT_FALSE(again.landed);
    EXPECT_EQ(again.text, "已签到");
    EXPECT_EQ(MapSet(), "5,5,5,5,5");
    SignInAgain(tapid);
    // The clock is fixed again after the restart so that the day is still 2030-03-05; with another
    // date the refusal would not be tested.
    FixServerClock();
    EXPECT_EQ(SumSave::UserSignIn->ConsecutiveDay, 1);
    EXPECT_EQ(service::SignIn(service::SignInPlace::Hall, false).text, "已签到");
}

TEST_F(DailySignIn, TheHallSignsInFromSevenUpToTenAtNight) {
    struct Case {
        const char* at;
        bool landed;
    };
    // The case that lands stands last: after it the day is signed in, and a later case would be
    // refused for that and not for the hour. The cases put 21:59 inside the hours and 22:00
    // outside.
    const Case cases[] = {{"2030-03-04 06:59:00", false}, {"2030-03-04 22:00:00", false}, {"2030-03-04 21:59:00", true}};
    for (const Case& c : cases) {
        At(c.at);
        const auto out = service::SignIn(service::SignInPlace::Hall, false);
        EXPECT_EQ(out.landed, c.landed) << c.at << ": " << out.text;
        if (!c.landed) {
            EXPECT_EQ(out.text, "签到时间为每天7点至22点") << c.at;
        }
    }
}

TEST_F(DailySignIn, AClockSetBackResetsNothing) {
    ASSERT_TRUE(service::SignIn(service::SignInPlace::Hall, false).landed);
    // Noon lies within the sign-in hours, so the refusal comes from the date lying before the last
    // sign-in.
    At("2030-03-03 12:00:00");
    UseTheDay();
    const long long gold = Gold();
    const auto out = service::SignIn(service::SignInPlace::Hall, false);
    EXPECT_FALSE(out.landed);
    EXPECT_EQ(out.text, "获取网络时间失败,请重试");
    EXPECT_EQ(Gold(), gold);
    EXPECT_EQ(MapSet(), "5,5,5,5,5");
}

TEST_F(DailySignIn, AnotherClientsSignInOfTheDayWinsAndThisOneLandsNothing) {
    UseTheDay();
    // The other client signed in today after this one read the row.
    Query("UPDATE `usersignininfo` SET `time` = '2030-03-04' WHERE `useuid` = ?", {SumSave::AccountUid()});
    const long long gold = Gold();
    // The copy in memory still has an empty time, so only a look at the stored row can reveal the
    // other client's sign-in. The last check shows that this copy is left as it was.
    const auto out = service::SignIn(service::SignInPlace::Hall, false);
    EXPECT_FALSE(out.landed);
    EXPECT_EQ(out.text, "已签到");
    EXPECT_EQ(Gold(), gold);
    EXPECT_EQ(MapSet(), "5,5,5,5,5");
    EXPECT_EQ(SumSave::UserSignIn->time, "");
}

TEST_F(DailySignIn, ARefusedWriteOfAnyTableLandsNothing) {
    // One account serves all four passes. That works because nothing lands, so every pass again
    // starts with the day not signed in.
    for (const char* table : {"usersignininfo", "user_mapsetting", "user_setting", "lao_bag_consumables"}) {
        SCOPED_TRACE(table);
        UseTheDay();
        const long long gold = Gold();
        const auto money = SumSave::UserBase->Money;
        // Both kinds of write are blocked, so the refusal does not depend on whether the service
        // inserts or updates. SIGNAL with state 45000 makes the statement fail with an error in
        // MySQL.
        for (const char* when : {"INSERT", "UPDATE"}) {
            Sql(std::string("CREATE TRIGGER `test_refuse_") + when + "` BEFORE " + when + " ON `" + table +
                "` FOR EACH ROW SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'");
        }
        const auto out = service::SignIn(service::SignInPlace::Hall, false);
        // The triggers go before the checks, and before the next pass, whose UseTheDay has to
        // write to these tables again.
        for (const char* when : {"INSERT", "UPDATE"}) Sql(std::string("DROP TRIGGER `test_refuse_") + when + "`");
        EXPECT_FALSE(out.landed);
        // Whichever table refuses, the gold, the sign-in row and the counters must all be
        // unchanged, so the writes stand or fall together.
        EXPECT_EQ(Gold(), gold);
        EXPECT_EQ(SumSave::UserBase->Money, money);
        EXPECT_EQ(SumSave::UserSignIn->time, "");
        EXPECT_EQ(SignInRow().at("time"), "");
        EXPECT_EQ(MapSet(), "5,5,5,5,5");
        EXPECT_EQ(SumSave::MapSettingList[1], 5);
    }
}

}  // namespace
