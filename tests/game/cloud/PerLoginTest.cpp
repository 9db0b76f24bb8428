// The records read when a zone is entered: the console row and month-card days, the titles with
// the removal of expired timed titles, the sign-in row, and the experience tables from `db_lv`.
#include <algorithm>
#include <set>
#include <string>

#include "engine/Log.h"
#include "game/model/FormatError.h"
#include "game/model/SignInVO.h"
#include "game/model/TitleVO.h"
#include "game/model/User_Console.h"
#include "CloudTestSupport.h"

namespace {

using namespace cloudtest;
using Common::SumSave;
using MVC::NotiList;

// Checks what a login reads into `SumSave` and `AddLv`. Apart from the month-card test, which
// calls `MySqlProxy` directly on a clock it sets itself, the tests enter a zone with a new player,
// change rows behind the game's back and send `MySql_Open` to run the login reads again. They then
// compare memory with the changed rows, and with what the reads left in the database. The rows
// must therefore be changed after `EnterZone` and before `MySql_Open`.
engine::DateTime At(const char* text) { return engine::DateTime::ParseOrThrow(text); }

class PerLogin : public CloudTest {};

// Each month is 30 days, and the days left come from days of the year: 2022-12-01 is day 335, so
// 335 + 30 - 352 (December 18) gives 13. When the year has changed, 365 is added to today's day:
// 354 + 30 - (5 + 365) gives 14. The +24 card yields 999 although 720 days have long passed, while
// +23 is still counted: 1 + 690 - 32 gives 659.
TEST_F(PerLogin, MonthCardDays) {
    MySqlProxy proxy;
    struct Case {
        const char* card;
        const char* today;
        int days;  // -1: unchanged
    };
    const Case cases[] = {
        {"2022-12-01 00:00:00+1", "2022-12-18 12:00:00", 13},
        {"2022-12-20 08:00:00+1", "2023-01-05 00:00:00", 14},
        {"2024-12-20 08:00:00+1", "2025-01-05 00:00:00", 15},  // a leap year counts 365 days too
        {"2020-01-01 00:00:00+24", "2025-06-01 00:00:00", 999},
        {"2025-01-01 00:00:00+23", "2025-02-01 00:00:00", 659},
        {"2022-10-01 00:00:00+1", "2022-12-18 00:00:00", -1},  // expired: the days stay
        {"2022-11-18 00:00:00+1", "2022-12-18 00:00:00", -1},  // 0 days left
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        // Set again for each case, so that an expired card that leaves the value alone shows as 5
        // and not as the result of the case before.
        SumSave::MonthlyCard = 5;
        SumSave::nowTime = At(c.today);
        proxy.MonthlyCard(c.card);
        EXPECT_EQ(SumSave::MonthlyCard, c.days < 0 ? 5 : c.days);
    }
    // The month count after the plus sign is required and must be a number; otherwise the call
    // throws, and the login has to catch it, as the next test shows.
    EXPECT_THROW(proxy.MonthlyCard("2022-12-01 00:00:00"), model::FormatError);
    EXPECT_THROW(proxy.MonthlyCard("2022-12-01 00:00:00+x"), model::FormatError);
}

TEST_F(PerLogin, AnUnreadableMonthCardDoesNotStopTheLoginReads) {
    Bootstrap();
    EnterZone(FreshTapid());
    const std::string uid = SumSave::AccountUid();
    Query("UPDATE `user_console` SET `MonthlyCard` = 'soon+x' WHERE `uid` = ?", {uid});
    // Emptied so that finding them filled again proves that the reads after the bad month card
    // still ran.
    SumSave::UserSignIn.reset();
    SumSave::AllHeroTitles.reset();
    engine::LogCapture log;
    Send(NotiList::MySql_Open);
    ASSERT_TRUE(SumSave::UserConsole);
    EXPECT_EQ(SumSave::UserConsole->MonthlyCard, "soon+x");
    // The raw text stays in the console row, but the bad card gives no days.
    EXPECT_EQ(SumSave::MonthlyCard, 0);
    EXPECT_TRUE(SumSave::UserSignIn);
    EXPECT_TRUE(SumSave::AllHeroTitles);
    EXPECT_EQ(Query("SELECT * FROM `usersignininfo` WHERE `useuid` = ?", {uid}).size(), 1u);
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning).size(), 1u);
}

TEST_F(PerLogin, ExpiredTimedTitlesAreRemovedAtLogin) {
    Bootstrap();
    EnterZone(FreshTapid());
    const std::string uid = SumSave::AccountUid();
    const std::string tenDaysAgo = SumSave::nowTime.AddDays(-10).ToString();
    // For mode 20, `Shape` is the start date and `Quality` the length in days. Ten days back with
    // length 10 has just run out, and with 11 one day is left.
    auto title = [&](const char* name, const char* mode, const std::string& shape, const char* quality, int zone) {
        Query("INSERT INTO `user_title` (`uid`, `par`, `show_name`, `Name`, `StdMode`, `Shape`, `Quality`) "
              "VALUES (?, ?, ?, ?, ?, ?, ?)",
              {uid, std::to_string(zone), name, name, mode, shape, quality});
    };
    title("十天到期", "20", tenDaysAgo, "10", 1);
    title("还剩一天", "20", tenDaysAgo, "11", 1);
    // Start date and length would make this one long expired; only the mode keeps it.
    title("永久称号", "70", tenDaysAgo, "1", 1);
    // A start that is no date, or a length that is no number, keeps the title: the removal needs
    // both to be readable.
    title("不是日期", "20", "19", "1", 1);
    title("天数不明", "20", tenDaysAgo, "很久", 1);
    title("别区称号", "70", "19", "1", 2);

    engine::LogCapture log;
    Send(NotiList::MySql_Open);

    // The titles kept in memory, whatever order the server returns them in.
    std::set<std::string> owned;
    for (const auto& t : *SumSave::AllHeroTitles) owned.insert(t->show_name);
    EXPECT_EQ(owned, (std::set<std::string>{"还剩一天", "永久称号", "不是日期", "天数不明"}));
    const auto rows = Query("SELECT `show_name` FROM `user_title` WHERE `uid` = ? ORDER BY `id`", {uid});
    // Six rows went in and one was deleted. The title of zone 2 is missing from memory but still
    // stored, so the zone filter hides rows without removing them.
    ASSERT_EQ(rows.size(), 5u);
    for (const auto& row : rows) EXPECT_NE(row.at("show_name"), "十天到期");
    const auto warnings = log.Texts(engine::LogLevel::Warning);
    EXPECT_TRUE(std::any_of(warnings.begin(), warnings.end(), [](const std::string& line) {
        return line.rfind("user_title: timed title \"天数不明\" has no readable length", 0) == 0;
    }));
}

TEST_F(PerLogin, SignInRowIsMadeOnceAndReadBack) {
    Bootstrap();
    EnterZone(FreshTapid());
    const std::string uid = SumSave::AccountUid();
    // Values that a newly made row would hardly hold, so reading them back shows that the login
    // used the existing row instead of inserting or resetting one.
    Query("UPDATE `usersignininfo` SET `time` = '2022-12-01', `ReceiveDay` = 4 WHERE `useuid` = ?", {uid});
    Send(NotiList::MySql_Open);
    EXPECT_EQ(Query("SELECT * FROM `usersignininfo` WHERE `useuid` = ?", {uid}).size(), 1u);
    EXPECT_EQ(SumSave::UserSignIn->time, "2022-12-01");
    EXPECT_EQ(SumSave::UserSignIn->ReceiveDay, 4);
}

TEST_F(PerLogin, LevelTablesFollowTheLevelRows) {
    Bootstrap();
    EnterZone(FreshTapid());
    EXPECT_EQ(AddLv::LV(59), 24500000000LL);  // 2450 with the power 7
    EXPECT_EQ(AddLv::LV(89), 33836500000000LL);

    // `AddLv::LV(n)` answers from the row with `lv` = n + 1, so the rows 10, 11, 12 and 51 are
    // read below as 9, 10, 11 and 50.
    Sql("UPDATE `db_lv` SET `heroEXP` = '3,2', `petEXP` = '6' WHERE `lv` = 10;"
        "UPDATE `db_lv` SET `heroEXP` = '7' WHERE `lv` = 11;"
        "UPDATE `db_lv` SET `heroEXP` = '4,0' WHERE `lv` = 12;"
        "UPDATE `db_lv` SET `heroEXP` = '5,-1', `petEXP` = '1' WHERE `lv` = 51;");
    Send(NotiList::MySql_Open);
    // `db_lv` belongs to no single player, so its rows are put back for the tests that follow. The
    // checks below still see the changed values because they read the tables loaded into memory by
    // the send above.
    Sql("UPDATE `db_lv` SET `heroEXP` = '6000', `petEXP` = '130' WHERE `lv` = 10;"
        "UPDATE `db_lv` SET `heroEXP` = '8000' WHERE `lv` = 11;"
        "UPDATE `db_lv` SET `heroEXP` = '10000' WHERE `lv` = 12;"
        "UPDATE `db_lv` SET `heroEXP` = '4400,5', `petEXP` = '440000000' WHERE `lv` = 51;");

    // '3,2' is 3 times 10 to the power 2; the plain '7' of the next row is taken as it is.
    EXPECT_EQ(AddLv::LV(9), 300);
    EXPECT_EQ(AddLv::LV(10), 7);
    EXPECT_EQ(AddLv::LV(11), 4);
    EXPECT_EQ(AddLv::LV(50), 5);  // a power of 0 or less counts as 1
    EXPECT_EQ(AddLv::Pet_Lv(9), 6);
    EXPECT_EQ(AddLv::Pet_Lv(50), 440000000);  // level 51 leaves the pet table alone
}

} // namespace
