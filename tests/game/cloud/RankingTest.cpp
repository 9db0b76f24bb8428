// The zone leaderboard row against the test database: the player's entry put in or raised, the
// cut to 49 stored entries, full lists, and a rewrite by another client between this client's read
// and its write that must not be lost.
#include <memory>
#include <string>
#include <vector>

#include "db/StatementObserver.h"
#include "game/model/crtMaxHeroVO.h"
#include "game/model/rank_vo.h"
#include "CloudTestSupport.h"

namespace {

using namespace cloudtest;
using Common::SumSave;
using MVC::NotiList;

std::string Entry(const std::string& uid, int type, const std::string& name, int lv, int power) {
    return uid + "," + std::to_string(type) + "," + name + "," + std::to_string(lv) + "," + std::to_string(power) + ";";
}

// `count` entries of other players, powers from `top` down by `step`.
std::string Others(int count, int top, int step, const std::string& prefix = "p") {
    std::string text;
    for (int i = 0; i < count; ++i) {
        const std::string digits = std::to_string(i);
        const std::string uid = prefix + std::string(31 - digits.size(), '0') + digits;
        text += Entry(uid, 1 + i % 3, "玩家" + digits, 50, top - i * step);
    }
    return text;
}

std::vector<std::string> Pieces(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find(';', start);
        out.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

class Ranking : public CloudTest {
protected:
    void SetUp() override {
        CloudTest::SetUp();
        Bootstrap();
        EnterZone(FreshTapid(), 3);
        uid = SumSave::AccountUid();
        // Every test has a zone of its own: the row is shared by all players of a zone.
        static int nextZone = 500;
        zone = ++nextZone;
        SumSave::Tap_server = zone;
        auto hero = std::make_shared<crtMaxHeroVO>();
        hero->Name = "榜上英雄";
        hero->Type = 2;
        hero->Lv = 33;
        SumSave::crtHeroMaxs.emplace();
        SumSave::crtHeroMaxs->push_back(hero);
    }
    void TearDown() override {
        db::StatementObserver::Set(nullptr);
        CloudTest::TearDown();
    }

    void Store(const std::string& text) {
        Query("INSERT INTO `user_ranking` VALUES (0, ?, ?)", {std::to_string(zone), text});
    }
    std::vector<Row> Rows() {
        return Query("SELECT * FROM `user_ranking` WHERE `ranking_server` = ?", {std::to_string(zone)});
    }
    std::string Stored() { return Rows().at(0).at("Ranking_value"); }
    std::string Mine(int power) { return Entry(uid, 2, "榜上英雄", 33, power); }

    std::string uid;
    int zone = 0;
};

TEST_F(Ranking, FirstPlayerOfAZoneMakesTheRow) {
    SumSave::totalPower = 1234.9f;
    Send(NotiList::Read_User_Ranks);
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].at("Ranking_value"), Mine(1234));  // truncated
    ASSERT_TRUE(SumSave::user_ranks);
    EXPECT_EQ(SumSave::user_ranks->ranking_server, zone);
    ASSERT_EQ(SumSave::user_ranks->lists.size(), 1u);
}

TEST_F(Ranking, OwnEntryIsRaisedOnlyByAHigherPower) {
    struct Case {
        float power;
        int stored;  // the own entry's power afterwards
    };
    const Case cases[] = {{900, 1000}, {1000, 1000}, {1500.7f, 1500}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.power);
        Query("DELETE FROM `user_ranking` WHERE `ranking_server` = ?", {std::to_string(zone)});
        Store(Entry("a" + std::string(31, '1'), 1, "甲", 60, 3000) + Mine(1000) +
              Entry("b" + std::string(31, '2'), 3, "乙", 20, 500));
        SumSave::crtHeroMaxs->front()->Lv = 40;
        SumSave::totalPower = c.power;
        Send(NotiList::Read_User_Ranks);
        const auto pieces = Pieces(Stored());
        ASSERT_EQ(pieces.size(), 3u);
        const int level = c.stored == 1000 ? 33 : 40;
        EXPECT_EQ(pieces[1] + ";", Entry(uid, 2, "榜上英雄", level, c.stored));
    }
}

TEST_F(Ranking, MoreThanFortyNineEntries) {
    // 49 stored entries all above the player, who has none: the 50th lives in memory only.
    Store(Others(49, 90000, 1000));
    SumSave::totalPower = 100;
    Send(NotiList::Read_User_Ranks);
    EXPECT_EQ(Stored(), Others(49, 90000, 1000));
    ASSERT_EQ(SumSave::user_ranks->lists.size(), 50u);
    EXPECT_EQ(SumSave::user_ranks->lists.back()->Uid, uid);

    // A power among them: stored in its place, the weakest entry drops off the stored row.
    SumSave::totalPower = 45500;
    Send(NotiList::Read_User_Ranks);
    auto pieces = Pieces(Stored());
    ASSERT_EQ(pieces.size(), 49u);
    EXPECT_EQ(pieces[45] + ";", Mine(45500));
    EXPECT_EQ(pieces[44].substr(pieces[44].rfind(',') + 1), "46000");
    EXPECT_EQ(pieces[48].substr(pieces[48].rfind(',') + 1), "43000");
}

TEST_F(Ranking, FullListsOfSixty) {
    // Another writer keeps 60 entries, the last showing 5000 (an uncut row).
    const std::string sixty = Others(60, 64000, 1000);
    Store(sixty);
    SumSave::totalPower = 4000;
    Send(NotiList::Read_User_Ranks);
    EXPECT_EQ(Stored(), sixty);
    EXPECT_EQ(SumSave::user_ranks->lists.size(), 60u);

    // Above the last entry and no own entry yet: added and stored cut to 49.
    SumSave::totalPower = 30500;
    Send(NotiList::Read_User_Ranks);
    const auto pieces = Pieces(Stored());
    ASSERT_EQ(pieces.size(), 49u);
    EXPECT_EQ(pieces[34] + ";", Mine(30500));
}

TEST_F(Ranking, ARewriteByAnotherClientIsNotLost) {
    Store(Entry("a" + std::string(31, '1'), 1, "甲", 60, 3000));
    // Another client of the zone stores its own entry right before this client's rewrite.
    const std::string theirs = Entry("a" + std::string(31, '1'), 1, "甲", 60, 3000) +
                               Entry("c" + std::string(31, '3'), 3, "丙", 70, 2000);
    int interleaved = 0;
    bool inside = false;
    db::StatementObserver::Set([&](std::string_view sql, const std::string_view*, std::size_t) {
        if (inside || interleaved > 0) return;
        if (sql.find("UPDATE") == std::string_view::npos || sql.find("user_ranking") == std::string_view::npos) return;
        inside = true;
        Query("UPDATE `user_ranking` SET `Ranking_value` = ? WHERE `ranking_server` = ?", {theirs, std::to_string(zone)});
        inside = false;
        ++interleaved;
    });
    SumSave::totalPower = 2500;
    Send(NotiList::Read_User_Ranks);
    db::StatementObserver::Set(nullptr);
    ASSERT_EQ(interleaved, 1);
    EXPECT_EQ(Stored(), Entry("a" + std::string(31, '1'), 1, "甲", 60, 3000) + Mine(2500) +
                            Entry("c" + std::string(31, '3'), 3, "丙", 70, 2000));
    EXPECT_EQ(SumSave::user_ranks->lists.size(), 3u);
}

// The row read to find the player's place is the one the rewrite is conditional on: no second
// read between them.
TEST_F(Ranking, ARaiseReadsTheRowOnceAndWritesIt) {
    Store(Entry("a" + std::string(31, '1'), 1, "甲", 60, 3000) + Mine(1000));
    std::vector<std::string> statements;
    db::StatementObserver::Set([&](std::string_view sql, const std::string_view*, std::size_t) {
        if (sql.find("user_ranking") != std::string_view::npos) statements.emplace_back(sql.substr(0, sql.find(' ')));
    });
    SumSave::totalPower = 4000;
    Send(NotiList::Read_User_Ranks);
    db::StatementObserver::Set(nullptr);
    EXPECT_EQ(statements, (std::vector<std::string>{"SELECT", "UPDATE"}));
    EXPECT_EQ(Stored(), Mine(4000) + Entry("a" + std::string(31, '1'), 1, "甲", 60, 3000));
}

TEST_F(Ranking, TwoClientsTakeTurnsOnTheSameRow) {
    // Two players of the zone, each with a client that read the row before either wrote.
    Store("");
    const std::string other = "d" + std::string(31, '4');
    bool inside = false;
    bool done = false;
    db::StatementObserver::Set([&](std::string_view sql, const std::string_view*, std::size_t) {
        if (inside || done) return;
        if (sql.find("UPDATE") == std::string_view::npos || sql.find("user_ranking") == std::string_view::npos) return;
        // The other client, with the same empty row read, writes its entry first.
        inside = true;
        auto access = testsupport::Database().ConnectAsAnotherClient();
        auto written = access->UpdateIntoMYSD("user_ranking", {"Ranking_value"}, {Entry(other, 1, "丁", 9, 800)},
                                              "ranking_server", std::to_string(zone), "Ranking_value", "");
        EXPECT_EQ(written->RecordsAffected(), 1);
        inside = false;
        done = true;
    });
    SumSave::totalPower = 900;
    Send(NotiList::Read_User_Ranks);
    db::StatementObserver::Set(nullptr);
    EXPECT_EQ(Stored(), Mine(900) + Entry(other, 1, "丁", 9, 800));
}

TEST_F(Ranking, TwoClientsArrivingTogetherOnAZoneMakeOneRow) {
    // The other client makes the zone's row between this client's read (no row) and its insert.
    const std::string other = "e" + std::string(31, '5');
    bool done = false;
    db::StatementObserver::Set([&](std::string_view sql, const std::string_view*, std::size_t) {
        if (done || sql.find("INSERT") == std::string_view::npos || sql.find("user_ranking") == std::string_view::npos) {
            return;
        }
        done = true;
        Store(Entry(other, 1, "戊", 9, 700));
    });
    SumSave::totalPower = 900;
    Send(NotiList::Read_User_Ranks);
    db::StatementObserver::Set(nullptr);
    ASSERT_TRUE(done);
    ASSERT_EQ(Rows().size(), 1u);
    EXPECT_EQ(Stored(), Mine(900) + Entry(other, 1, "戊", 9, 700));
}

TEST_F(Ranking, WithoutABattleRecordTheListIsOnlyRead) {
    Store(Entry("a" + std::string(31, '1'), 1, "甲", 60, 3000));
    SumSave::crtHeroMaxs->clear();
    SumSave::totalPower = 9999;
    Send(NotiList::Read_User_Ranks);
    EXPECT_EQ(Stored(), Entry("a" + std::string(31, '1'), 1, "甲", 60, 3000));
    EXPECT_EQ(SumSave::user_ranks->lists.size(), 1u);
}

} // namespace
