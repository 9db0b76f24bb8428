// The shared world boss against the test database: two clients fighting it at once lose no
// damage, a fight before the player's day row exists makes the row, the day changes once when two
// clients meet it together and starts everyone at no fights, and a dead boss comes back.
#include <memory>
#include <numeric>
#include <string>
#include <thread>
#include <vector>

#include "db/DbError.h"
#include "db/MysqlDbAccess.h"
#include "db/StatementObserver.h"
#include "game/cloud/core/PlayerAction.h"
#include "game/cloud/battle/WorldBossRecords.h"
#include "game/model/crtMaxHeroVO.h"
#include "CloudTestSupport.h"
#include "support/WorldBossRows.h"

namespace {

using namespace cloudtest;
using Common::SumSave;
using MVC::NotiList;
namespace boss = cloud::worldboss;

class WorldBoss : public CloudTest {
protected:
    void SetUp() override {
        CloudTest::SetUp();
        Bootstrap();
        EnterZone(FreshTapid());
        Send(NotiList::CREATE_HERO, NewHero("屠龙战士", 1, 1));
        uid = SumSave::AccountUid();
        Sql("DELETE FROM `boss_list`; DELETE FROM `boss_list_sum`;");
    }
    void TearDown() override {
        db::StatementObserver::Set(nullptr);
        CloudTest::TearDown();
    }

    // The boss row as another day or today ("" for the server's date), a life of its own with no
    // fight booked yet.
    static void StoreBoss(int type, long long hp, const std::string& day) {
        if (day.empty()) {
            Query("UPDATE `boss_copy1` SET `type` = ?, `HP` = ?, `time` = DATE_FORMAT(NOW(), '%Y-%m-%d'), `lv` = 1, "
                  "`life` = `life` + 1 WHERE `id` = 1",
                  {std::to_string(type), std::to_string(hp)});
        } else {
            Query("UPDATE `boss_copy1` SET `type` = ?, `HP` = ?, `time` = ?, `lv` = 1, `life` = `life` + 1 WHERE `id` = 1",
                  {std::to_string(type), std::to_string(hp), day});
        }
    }
    // The boss row with "HP" what is left of it.
    static Row Boss() {
        Row row = Query("SELECT * FROM `boss_copy1` WHERE `id` = 1").at(0);
        row["HP"] = std::to_string(testsupport::BossHPLeft());
        return row;
    }
    static std::vector<Row> DayRows(const std::string& who) {
        return Query("SELECT * FROM `boss_list` WHERE `uid` = ?", {who});
    }
    static std::vector<Row> Fights(const std::string& who) {
        return Query("SELECT * FROM `boss_list_sum` WHERE `uid` = ? ORDER BY `id`", {who});
    }
    static std::string Today() { return Query("SELECT DATE_FORMAT(NOW(), '%Y-%m-%d') AS d").at(0).at("d"); }

    std::string uid;
};

TEST_F(WorldBoss, TwoClientsFightingAtOnceLoseNoDamageAndTheHPFallsByTheSum) {
    StoreBoss(2, 500000000, "");
    Send(NotiList::Read_MySql_WorldBoss);
    const std::string other = "b" + std::string(31, '7');
    constexpr int kFights = 40;
    std::vector<std::int64_t> theirs;
    for (int i = 1; i <= kFights; ++i) theirs.push_back(i * 777);
    std::vector<boss::Booked> seen;
    // The other client books its fights on its own connection while this game books its own.
    std::unique_ptr<db::MysqlDbAccess> access = testsupport::Database().ConnectAsAnotherClient();
    std::thread client([&] {
        for (std::int64_t d : theirs) {
            // That client runs a refused transaction again, as the game does (a cluster refuses
            // one of two commits that meet on the boss's row).
            for (int attempt = 1;; ++attempt) {
                try {
                    if (auto booked = boss::BookFight(*access, {other, "对手", d, "2026-01-01 10:00:00"})) seen.push_back(*booked);
                    break;
                } catch (const db::DbError& e) {
                    if (!e.TransactionRefused() || attempt == cloud::PlayerAction::kAttempts) throw;
                }
            }
        }
    });
    std::int64_t mine = 0;
    for (int i = 1; i <= kFights; ++i) {
        Send(NotiList::Refresh_MySql_WorldBoss, static_cast<std::int64_t>(i * 1000));
        mine += i * 1000;
    }
    client.join();
    const std::int64_t sum = std::accumulate(theirs.begin(), theirs.end(), std::int64_t{0});
    EXPECT_EQ(Boss().at("HP"), std::to_string(500000000 - mine - sum));
    ASSERT_EQ(DayRows(uid).size(), 1u);
    EXPECT_EQ(DayRows(uid)[0].at("damage"), std::to_string(mine));
    EXPECT_EQ(DayRows(uid)[0].at("number"), std::to_string(kFights));
    ASSERT_EQ(DayRows(other).size(), 1u);
    EXPECT_EQ(DayRows(other)[0].at("damage"), std::to_string(sum));
    EXPECT_EQ(Fights(uid).size() + Fights(other).size(), 2u * kFights);
    // Each fight of the other client read back its own count and an HP below the one before.
    ASSERT_EQ(seen.size(), static_cast<std::size_t>(kFights));
    for (int i = 0; i < kFights; ++i) {
        EXPECT_EQ(seen[static_cast<std::size_t>(i)].day.number, i + 1);
        if (i > 0) {
            EXPECT_LT(seen[static_cast<std::size_t>(i)].HP, seen[static_cast<std::size_t>(i - 1)].HP);
        }
    }
    // The game's record holds what its row holds.
    EXPECT_EQ(SumSave::WorldBoss->DamageWorldBoss, mine);
    EXPECT_EQ(SumSave::WorldBoss->GoWorldBossNumber, kFights);
}

TEST_F(WorldBoss, AFightBeforeTheDayRowExistsMakesItAndEveryFightCounts) {
    StoreBoss(3, 500000000, "");
    Send(NotiList::Read_MySql_WorldBoss);
    ASSERT_TRUE(SumSave::WorldBoss);
    EXPECT_EQ(SumSave::WorldBoss->PetPos, 3);
    EXPECT_EQ(SumSave::WorldBoss->GoWorldBossNumber, 0);
    EXPECT_EQ(SumSave::WorldBoss->MaxHP, 500000000);
    struct Step {
        std::int64_t damage;
        std::string stored;
        int number;
    };
    for (const Step& s : {Step{1234, "1234", 1}, Step{66, "1300", 2}, Step{0, "1300", 3}}) {
        Send(NotiList::Refresh_MySql_WorldBoss, s.damage);
        ASSERT_EQ(DayRows(uid).size(), 1u);
        EXPECT_EQ(DayRows(uid)[0].at("damage"), s.stored);
        EXPECT_EQ(DayRows(uid)[0].at("number"), std::to_string(s.number));
        EXPECT_EQ(DayRows(uid)[0].at("name"), "屠龙战士");
        EXPECT_EQ(SumSave::WorldBoss->GoWorldBossNumber, s.number);
    }
    const auto fights = Fights(uid);
    ASSERT_EQ(fights.size(), 3u);
    EXPECT_EQ(fights[0].at("damage"), "1234");
    EXPECT_EQ(fights[2].at("number"), "3");
    EXPECT_EQ(Boss().at("HP"), std::to_string(500000000 - 1300));
    // A new read takes the day's row.
    SumSave::WorldBoss = nullptr;
    Send(NotiList::Read_MySql_WorldBoss);
    EXPECT_EQ(SumSave::WorldBoss->DamageWorldBoss, 1300);
    EXPECT_EQ(SumSave::WorldBoss->GoWorldBossNumber, 3);
    EXPECT_EQ(SumSave::WorldBoss->HP, 500000000 - 1300);
}

TEST_F(WorldBoss, TheFirstReadOfANewDayDrawsABossAndStartsEveryoneAtNoFights) {
    StoreBoss(1, 12345, "2022-12-17");
    const std::string yesterday = "c" + std::string(31, '1');
    Query("INSERT INTO `boss_list` VALUES (0, ?, '昨日', 999, 'x', 3)", {yesterday});
    Query("INSERT INTO `boss_list` VALUES (0, ?, '屠龙战士', 5, 'x', 5)", {uid});
    Sql("DELETE FROM `usermilitaryexploitstask`;");
    Query("INSERT INTO `usermilitaryexploitstask` (`stateuid`, `target`) VALUES ('', '空闲'), (?, '已接')", {uid});
    const std::size_t logged = Query("SELECT * FROM `record`").size();
    Send(NotiList::Read_MySql_WorldBoss);
    const Row row = Boss();
    const crtMaxHeroVO& b = *SumSave::WorldBoss;
    EXPECT_EQ(row.at("time"), Today());
    EXPECT_EQ(row.at("type"), std::to_string(b.PetPos));
    EXPECT_GE(b.PetPos, 1);
    EXPECT_LE(b.PetPos, 4);
    EXPECT_EQ(b.HP, b.MaxHP);
    EXPECT_EQ(row.at("HP"), std::to_string(b.MaxHP));
    // A new day starts at no fights for the player who started it too.
    EXPECT_EQ(b.GoWorldBossNumber, 0);
    EXPECT_EQ(b.DamageWorldBoss, 0);
    EXPECT_TRUE(Query("SELECT * FROM `boss_list`").empty());
    const auto tasks = Query("SELECT * FROM `usermilitaryexploitstask`");
    ASSERT_EQ(tasks.size(), 1u);
    EXPECT_EQ(tasks[0].at("target"), "已接");
    const auto log = Query("SELECT * FROM `record` ORDER BY `id`");
    ASSERT_EQ(log.size(), logged + 1);
    EXPECT_EQ(log.back().at("info"), uid + " " + Today() + " 刷新世界boss");
    // Its first fight of the day makes its row.
    Send(NotiList::Refresh_MySql_WorldBoss, std::int64_t{700});
    ASSERT_EQ(DayRows(uid).size(), 1u);
    EXPECT_EQ(DayRows(uid)[0].at("number"), "1");
}

TEST_F(WorldBoss, ADayChangeOfTwoClientsAtOnceKeepsTheFightsOfTheFirst) {
    StoreBoss(1, 12345, "2022-12-17");
    const std::string first = "d" + std::string(31, '2');
    const std::string today = Today();
    bool interleaved = false;
    db::StatementObserver::Set([&](std::string_view sql, const std::string_view*, std::size_t) {
        if (interleaved || sql.find("UPDATE `boss_copy1` SET `type`") == std::string_view::npos) return;
        interleaved = true;
        // The other client read the same old day, started the new one and fought in it first.
        auto access = testsupport::Database().ConnectAsAnotherClient();
        ASSERT_TRUE(boss::StartDay(*access, "2022-12-17", today, 4, 1000000000, 1));
        ASSERT_TRUE(boss::BookFight(*access, {first, "先行者", 500, "2026-01-01 10:00:00"}));
    });
    Send(NotiList::Read_MySql_WorldBoss);
    db::StatementObserver::Set(nullptr);
    ASSERT_TRUE(interleaved);
    // This client's late day change found the new day and changed nothing.
    EXPECT_EQ(Boss().at("type"), "4");
    EXPECT_EQ(Boss().at("HP"), std::to_string(1000000000 - 500));
    ASSERT_EQ(DayRows(first).size(), 1u);
    EXPECT_EQ(DayRows(first)[0].at("damage"), "500");
    EXPECT_EQ(SumSave::WorldBoss->PetPos, 4);
    EXPECT_EQ(SumSave::WorldBoss->HP, 1000000000 - 500);
    EXPECT_EQ(SumSave::WorldBoss->GoWorldBossNumber, 0);
    // A second client with the old day read changes nothing either.
    auto access = testsupport::Database().Connect();
    EXPECT_FALSE(boss::StartDay(*access, "2022-12-17", today, 2, 500000000, 1));
    EXPECT_EQ(DayRows(first).size(), 1u);
}

TEST_F(WorldBoss, ADeadBossComesBackOnceForAPlayerWithADayRow) {
    StoreBoss(2, -300, "");
    // Without a row of the day the read leaves it dead.
    Send(NotiList::Read_MySql_WorldBoss);
    EXPECT_EQ(Boss().at("HP"), "-300");
    Send(NotiList::Refresh_MySql_WorldBoss, std::int64_t{100});
    EXPECT_EQ(Boss().at("HP"), "-400");
    const std::size_t logged = Query("SELECT * FROM `record`").size();
    // A second client sees the same dead boss.
    auto access = testsupport::Database().Connect();
    const std::optional<boss::BossRow> dead = boss::ReadBoss(*access);
    ASSERT_TRUE(dead);
    EXPECT_EQ(dead->HP, -400);
    Send(NotiList::Read_MySql_WorldBoss);
    EXPECT_EQ(Boss().at("HP"), "500000000");
    EXPECT_EQ(SumSave::WorldBoss->HP, 500000000);
    EXPECT_EQ(SumSave::WorldBoss->DamageWorldBoss, 100);
    EXPECT_EQ(Query("SELECT * FROM `record`").size(), logged + 1);
    // Alive again: the second client's refill of the boss it saw dead changes nothing, and the
    // fights of the life before no longer count.
    EXPECT_FALSE(boss::Refill(*access, *dead, 500000000, 1));
    EXPECT_EQ(boss::ReadBoss(*access)->HP, 500000000);
    Send(NotiList::Refresh_MySql_WorldBoss, std::int64_t{250});
    EXPECT_EQ(Boss().at("HP"), "499999750");
    EXPECT_EQ(SumSave::WorldBoss->HP, 499999750);
}

TEST_F(WorldBoss, WithoutABossRowNothingIsWrittenAndTheRecordStaysEmpty) {
    Sql("DELETE FROM `boss_copy1`;");
    Send(NotiList::Read_MySql_WorldBoss);
    ASSERT_TRUE(SumSave::WorldBoss);
    EXPECT_EQ(SumSave::WorldBoss->PetPos, 0);
    Send(NotiList::Refresh_MySql_WorldBoss, std::int64_t{100});
    EXPECT_TRUE(Fights(uid).empty());
    EXPECT_TRUE(DayRows(uid).empty());
    Sql("INSERT INTO `boss_copy1` (`id`, `type`, `HP`, `time`, `lv`) VALUES (1, 1, 800000000, '2022-12-01', 1);");
}

}  // namespace
