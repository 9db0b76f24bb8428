// The player's title rows: timed titles granted for days, extended, and dropped at the daily
// sign-in once their days have run out, with the server time fixed through SumSave::nowTime.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "game/model/TitleVO.h"
#include "CloudTestSupport.h"

namespace {

using namespace cloudtest;
using Common::SumSave;

engine::DateTime At(const char* text) { return engine::DateTime::ParseOrThrow(text); }

class TitleRecords : public CloudTest {
protected:
    void SignIn(int zone = 1) {
        Bootstrap();
        EnterZone(FreshTapid(), zone);
        uid = SumSave::AccountUid();
        SumSave::nowTime = At("2025-03-01 12:00:00");
    }
    void TitleRow(const std::string& name, const std::string& start, const std::string& days, int zone = 1) {
        Query("INSERT INTO `user_title` (`uid`, `par`, `show_name`, `Name`, `StdMode`, `Shape`, `Quality`) "
              "VALUES (?, ?, ?, ?, '20', ?, ?)",
              {uid, std::to_string(zone), name, name, start, days});
    }
    std::vector<Row> Rows(const std::string& name, int zone = 1) {
        return Query("SELECT * FROM `user_title` WHERE `uid` = ? AND `par` = ? AND `show_name` = ?",
                     {uid, std::to_string(zone), name});
    }
    std::vector<std::string> Owned() {
        std::vector<std::string> names;
        if (SumSave::AllHeroTitles) {
            for (const auto& t : *SumSave::AllHeroTitles) names.push_back(t->show_name);
        }
        return names;
    }
    称号中心& centre() { return 称号中心::Instance(); }

    // The sign-in reads the titles on its own connection, the daily sign-in on the title centre's:
    // both read and expire them the same way.
    struct TitleReader {
        const char* name;
        std::function<void()> read;
    };
    std::vector<TitleReader> Readers() {
        return {{"the daily sign-in", [this] { centre().ReadHeroTitles(); }},
                {"the sign-in", [this] { Send(MVC::NotiList::MySql_Open); }}};
    }

    std::string uid;
};

TEST_F(TitleRecords, AGrantStartsNowForItsDays) {
    SignIn();
    auto title = centre().TimeTitle("Buff免广告");
    ASSERT_TRUE(title);
    centre().AddTimeTitle(title, 7);

    const auto rows = Rows("Buff免广告");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].at("Name"), "Buff免广告");
    EXPECT_EQ(rows[0].at("StdMode"), "20");
    EXPECT_EQ(rows[0].at("Shape"), "2025-03-01 12:00:00");
    EXPECT_EQ(rows[0].at("Quality"), "7");
    EXPECT_EQ(rows[0].at("Anicount"), "1");
    EXPECT_EQ(rows[0].at("Looks"), "1");
    EXPECT_EQ(rows[0].at("DuraMax"), "1");
    EXPECT_EQ(Owned(), (std::vector<std::string>{"Buff免广告"}));
    EXPECT_EQ(title->uid, uid);
    EXPECT_EQ(screens->sounds, (std::vector<int>{11}));
    EXPECT_EQ(centre().ReadUserTitleOne(*title), (std::vector<std::string>{"2025-03-01 12:00:00", "7"}));
}

TEST_F(TitleRecords, AnExtensionAddsTheDaysLeftOrStartsAfresh) {
    struct Case {
        const char* start;
        const char* days;
        int extend;
        const char* expected;
    };
    const Case cases[] = {
        {"2025-02-26 12:00:00", "7", 5, "9"},   // 3 days used, 4 left
        {"2025-02-19 12:00:00", "7", 5, "5"},   // 10 days used: expired, the new days alone
        {"2025-02-22 12:00:00", "7", 5, "5"},   // exactly used up: 0 left
        {"2025-02-22 13:00:00", "7", 5, "6"},   // 6 days and 23 hours: one whole day left
        {"不是日期", "7", 5, "5"},              // no start: the earliest date, long expired
    };
    SignIn();
    auto title = centre().TimeTitle("神豪限时");
    ASSERT_TRUE(title);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        Query("DELETE FROM `user_title` WHERE `uid` = ?", {uid});
        TitleRow("神豪限时", c.start, c.days);
        centre().AddTimeTitle(title, c.extend);
        const auto rows = Rows("神豪限时");
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].at("Shape"), "2025-03-01 12:00:00");
        EXPECT_EQ(rows[0].at("Quality"), c.expected);
    }
    // Owned once, however often it was extended.
    EXPECT_EQ(Owned(), (std::vector<std::string>{"神豪限时"}));
}

TEST_F(TitleRecords, AnExtensionLeavesTheSameTitleOfAnotherZoneAlone) {
    SignIn(2);
    TitleRow("神豪限时", "2025-02-28 12:00:00", "30", 1);
    TitleRow("神豪限时", "2025-02-28 12:00:00", "3", 2);
    centre().AddTimeTitle(centre().TimeTitle("神豪限时"), 1);
    EXPECT_EQ(Rows("神豪限时", 2).at(0).at("Quality"), "3");
    EXPECT_EQ(Rows("神豪限时", 1).at(0).at("Quality"), "30");
    EXPECT_EQ(Rows("神豪限时", 1).at(0).at("Shape"), "2025-02-28 12:00:00");
}

TEST_F(TitleRecords, BothTitleReadsDropTitlesWhoseDaysHaveRunOut) {
    SignIn();
    for (const TitleReader& reader : Readers()) {
        SCOPED_TRACE(reader.name);
        Query("DELETE FROM `user_title` WHERE `uid` = ?", {uid});
        TitleRow("整七天", "2025-02-22 12:00:00", "7");      // 7 whole days: gone
        TitleRow("差一小时", "2025-02-22 13:00:00", "7");    // 6 days 23 hours: stays
        TitleRow("神豪限时", "2025-02-28 11:00:00", "1");    // gone, and the flag with it
        TitleRow("天数不明", "2025-02-01 12:00:00", "七");   // a length that does not read: kept
        Query("INSERT INTO `user_title` (`uid`, `par`, `show_name`, `Name`, `StdMode`, `Shape`, `Quality`) "
              "VALUES (?, 1, '永久', '永久', '70', '2000-01-01 00:00:00', '1')",
              {uid});
        SumSave::isXShen = true;

        reader.read();

        auto owned = Owned();
        std::sort(owned.begin(), owned.end());
        EXPECT_EQ(owned, (std::vector<std::string>{"天数不明", "差一小时", "永久"}));  // in text order
        EXPECT_TRUE(Rows("整七天").empty());
        EXPECT_TRUE(Rows("神豪限时").empty());
        EXPECT_EQ(Rows("差一小时").size(), 1u);
        EXPECT_EQ(Rows("天数不明").size(), 1u);
        EXPECT_EQ(Rows("永久").size(), 1u);
        EXPECT_FALSE(SumSave::isXShen);
    }
}

TEST_F(TitleRecords, NeitherTitleReadTakesThisZonesTitleForAnExpiredRowOfAnotherZone) {
    SignIn(2);
    TitleRow("Buff免广告", "2025-01-01 12:00:00", "7", 1);  // long over in zone 1
    TitleRow("Buff免广告", "2025-02-28 12:00:00", "7", 2);  // running here
    for (const TitleReader& reader : Readers()) {
        SCOPED_TRACE(reader.name);
        reader.read();
        EXPECT_EQ(Owned(), (std::vector<std::string>{"Buff免广告"}));
        EXPECT_EQ(Rows("Buff免广告", 2).size(), 1u);
        EXPECT_EQ(Rows("Buff免广告", 1).size(), 1u);
    }
}

TEST_F(TitleRecords, ATitleWithoutARowReadsAsEmpty) {
    SignIn();
    EXPECT_TRUE(centre().ReadUserTitleOne(*centre().TimeTitle("Buff免广告")).empty());
    EXPECT_EQ(centre().returnTitle("没有的称号")->show_name, "");
}

} // namespace
