// One player action is one operation: what its notifications write lands together or not at all,
// also when the server refuses one write, drops the connection before any statement or gives the
// transaction up for a deadlock; memory and the toasts follow the rows.
#include <condition_variable>
#include <mutex>
#include <thread>

#include "db/StatementObserver.h"
#include "game/cloud/core/PlayerAction.h"
#include "game/cloud/core/Statements.h"
#include "game/framework/AlertDec.h"
#include "game/model/usermilitaryexploitstaskVO.h"
#include "game/model/MilitaryExploitsVO.h"
#include "BagTestSupport.h"

namespace {

using namespace bagtest;

class PlayerActionTest : public BagTest {
protected:
    void SetUp() override {
        BagTest::SetUp();
        killer = testsupport::Database().Connect();
        SignedInWithHero();
        SumSave::UserBase->Money = 50000;
        Send(NotiList::Add_Money, 0);
    }
    void TearDown() override {
        db::StatementObserver::Set(nullptr);
        BagTest::TearDown();
    }

    static void Refuse(const std::string& table) { RefuseWrites(table, {"INSERT", "UPDATE"}); }
    static void Allow() { AllowWrites({"INSERT", "UPDATE"}); }

    // Before the n-th statement from now the server drops every connection of the game.
    void KillBefore(int n) {
        fired = false;
        db::StatementObserver::Set([this, n, seen = 0](std::string_view, const std::string_view*, std::size_t) mutable {
            if (killing || fired || ++seen != n) return;
            killing = true;
            KillGameConnections(*killer);
            killing = false;
            fired = true;
        });
    }

    // The action under test: pays 1000 gold and grants a sword, in two notifications, with the
    // screen's success toast after the grant.
    cloud::Outcome BuySword() {
        cloud::PlayerAction action("买剑");
        return action.Run([&] {
            Send(NotiList::Add_Money, -1000);
            Send(NotiList::CrateEquip, Piece("木剑", 3));
            AlertDec::Show("购买成功");
        });
    }

    struct State {
        long long storedGold;
        int heldGold;
        int storedSwords;
        int heldSwords;
        int ledgerLines;
        bool operator==(const State&) const = default;
    };
    State Now() {
        const auto gold = Query("SELECT `Money` FROM `User_Base` WHERE `uid` = ?", {uid});
        const auto ledger = Query("SELECT 1 FROM `loglist` WHERE `uid` = ?", {uid});
        int held = 0;
        for (const auto& p : *SumSave::CrtAllBag) held += p->Name == "木剑";
        return {std::stoll(gold.at(0).at("Money")), SumSave::UserBase->Money, Swords(Stored("lao_bag_equip")),
                held, static_cast<int>(ledger.size())};
    }
    static int Swords(const std::string& bag) {
        int n = 0;
        for (std::size_t at = bag.find("木剑"); at != std::string::npos; at = bag.find("木剑", at + 1)) ++n;
        return n;
    }

    std::unique_ptr<db::MysqlDbAccess> killer;
    bool killing = false;
    bool fired = false;
};

TEST_F(PlayerActionTest, ARefusedWriteUndoesTheWholeAction) {
    for (const char* table : {"User_Base", "loglist", "lao_bag_equip"}) {
        SCOPED_TRACE(table);
        const State before = Now();
        screens->toasts.clear();
        Refuse(table);
        const cloud::Outcome outcome = BuySword();
        Allow();
        EXPECT_TRUE(outcome.Failed());
        EXPECT_EQ(screens->toasts, std::vector<std::string>{"网络链接失败"}) << "one failure, no success";
        EXPECT_EQ(Now(), before);
        Restart();
        EXPECT_EQ(Now(), before) << "after a restart";
    }
    const State before = Now();
    EXPECT_TRUE(BuySword().Landed());
    const State after = Now();
    EXPECT_EQ(after.storedGold, before.storedGold - 1000);
    EXPECT_EQ(after.heldGold, before.heldGold - 1000);
    EXPECT_EQ(after.storedSwords, before.storedSwords + 1);
    EXPECT_EQ(after.heldSwords, before.heldSwords + 1);
}

TEST_F(PlayerActionTest, ALostConnectionFailsTheActionAndTheNextOneConnectsAgain) {
    // A cluster node may end a killed connection only after the statement it was about to run,
    // or even the commit, went through: the action then lands, and says so once.
    const bool cluster = !testsupport::Database().Connection().nodes.empty();
    int faults = 0;
    for (int n = 1;; ++n) {
        SCOPED_TRACE(n);
        const State before = Now();
        screens->toasts.clear();
        KillBefore(n);
        const cloud::Outcome outcome = BuySword();
        db::StatementObserver::Set(nullptr);
        if (!fired) {
            // Past the last statement: the action ran clean.
            EXPECT_TRUE(outcome.Landed());
            break;
        }
        ++faults;
        const State cut = Now();
        if (cluster && outcome.Landed()) {
            EXPECT_TRUE(screens->toasts.empty()) << "no failure shown";
            EXPECT_EQ(cut.storedGold, before.storedGold - 1000);
            EXPECT_EQ(cut.storedSwords, before.storedSwords + 1);
        } else {
            EXPECT_TRUE(outcome.Failed());
            EXPECT_EQ(screens->toasts, std::vector<std::string>{"网络链接失败"});
            EXPECT_EQ(cut, before) << "nothing written on a new connection inside the action";
        }
        EXPECT_EQ(cut.heldSwords, cut.storedSwords);
        EXPECT_EQ(cut.heldGold, cut.storedGold);
        // The next one lands exactly once.
        ASSERT_TRUE(BuySword().Landed());
        const State after = Now();
        EXPECT_EQ(after.storedGold, cut.storedGold - 1000);
        EXPECT_EQ(after.storedSwords, cut.storedSwords + 1);
        EXPECT_EQ(after.heldSwords, after.storedSwords);
        EXPECT_EQ(after.heldGold, after.storedGold);
    }
    EXPECT_GE(faults, 4) << "the login read, gold, ledger and bag";
}

TEST_F(PlayerActionTest, ARefusalInsideUndoesWhatWasWrittenAndSaysWhy) {
    const State before = Now();
    screens->toasts.clear();
    cloud::PlayerAction action("买剑");
    const cloud::Outcome outcome = action.Run([&] {
        Send(NotiList::Add_Money, -1000);
        cloud::PlayerAction::Refuse("材料不足");
    });
    EXPECT_TRUE(outcome.Refused());
    EXPECT_EQ(outcome.text, "材料不足");
    EXPECT_EQ(screens->toasts, std::vector<std::string>{"材料不足"});
    EXPECT_EQ(Now(), before);
}

TEST_F(PlayerActionTest, SavedRecordsGoBackInPlace) {
    const auto sword = Created("木剑", 3);
    const int level = sword->strengthenLv;
    Refuse("lao_bag_equip");
    cloud::PlayerAction action("强化");
    action.SaveRecord(sword);
    const cloud::Outcome outcome = action.Run([&] {
        Send(NotiList::Add_Money, -1000);
        sword->strengthenLv = level + 1;
        Send(NotiList::RefreshEquip, sword);
    });
    Allow();
    EXPECT_TRUE(outcome.Failed());
    EXPECT_EQ(sword->strengthenLv, level) << "the same object, its old value";
}

TEST_F(PlayerActionTest, ADeadlockIsRunAgainAndLands) {
    Sql("CREATE TABLE IF NOT EXISTS `test_locks` (`id` INT PRIMARY KEY, `v` INT NOT NULL)");
    Sql("DELETE FROM `test_locks`");
    std::string rows = "INSERT INTO `test_locks` VALUES (1, 0), (2, 0)";
    for (int i = 10; i < 40; ++i) rows += ", (" + std::to_string(i) + ", 0)";
    Sql(rows);

    // The other client: many rows changed (so the server gives up the action's transaction, the
    // smaller one), row 2 locked, then row 1 asked for once the action holds it.
    std::mutex m;
    std::condition_variable cv;
    bool otherHoldsRow2 = false, actionHoldsRow1 = false;
    std::thread other([&] {
        auto connection = testsupport::Database().Connect();
        connection->Begin();
        connection->ExecuteQuery("UPDATE `test_locks` SET `v` = `v` + 1 WHERE `id` >= 10");
        connection->ExecuteQuery("UPDATE `test_locks` SET `v` = `v` + 1 WHERE `id` = 2");
        {
            std::unique_lock lock(m);
            otherHoldsRow2 = true;
            cv.notify_all();
            cv.wait(lock, [&] { return actionHoldsRow1; });
        }
        connection->ExecuteQuery("UPDATE `test_locks` SET `v` = `v` + 1 WHERE `id` = 1");
        connection->Commit();
    });
    {
        std::unique_lock lock(m);
        cv.wait(lock, [&] { return otherHoldsRow2; });
    }
    const State before = Now();
    screens->toasts.clear();
    int attempts = 0;
    cloud::PlayerAction action("锁");
    const cloud::Outcome outcome = action.Run([&] {
        ++attempts;
        Send(NotiList::Add_Money, -1000);
        auto& connection = cloud::PlayerAction::Current()->Connection();
        connection.ExecuteQuery("UPDATE `test_locks` SET `v` = `v` + 10 WHERE `id` = 1");
        if (attempts == 1) {
            std::lock_guard lock(m);
            actionHoldsRow1 = true;
            cv.notify_all();
        }
        connection.ExecuteQuery("UPDATE `test_locks` SET `v` = `v` + 10 WHERE `id` = 2");
    });
    other.join();
    EXPECT_TRUE(outcome.Landed()) << outcome.text;
    EXPECT_EQ(attempts, 2);
    EXPECT_TRUE(screens->toasts.empty());
    const State after = Now();
    EXPECT_EQ(after.storedGold, before.storedGold - 1000) << "paid once";
    EXPECT_EQ(after.ledgerLines, before.ledgerLines + 1);
    const auto locks = Query("SELECT `v` FROM `test_locks` WHERE `id` IN (1, 2) ORDER BY `id`");
    EXPECT_EQ(locks.at(0).at("v"), "11");
    EXPECT_EQ(locks.at(1).at("v"), "11");
}

// Another client holding the player's row: the action's write waits the connection's short lock
// wait (below the 2 s read timeout, so it is no lost connection), the server gives the transaction
// up (1205) and the action runs again once the row is free, paying once.
TEST_F(PlayerActionTest, ALockWaitEndsQuicklyAndIsRunAgain) {
    auto other = testsupport::Database().Connect();
    other->Begin();
    other->ExecuteQuery("UPDATE `User_Base` SET `Money` = `Money` WHERE `uid` = ?", {uid});
    const State before = Now();
    screens->toasts.clear();
    int attempts = 0;
    std::string lockWait;
    const cloud::Outcome outcome = cloud::PlayerAction("等锁").Run([&] {
        if (++attempts == 2) other->Rollback();
        auto row = cloud::PlayerAction::Current()->Connection().ExecuteQuery("SELECT @@SESSION.innodb_lock_wait_timeout AS w");
        while (row->Read()) lockWait = row->GetString("w");
        row.reset();
        Send(NotiList::Add_Money, -1000);
    });
    EXPECT_EQ(lockWait, "1");
    EXPECT_TRUE(outcome.Landed()) << outcome.text;
    EXPECT_EQ(attempts, 2);
    EXPECT_TRUE(screens->toasts.empty());
    const State after = Now();
    EXPECT_EQ(after.storedGold, before.storedGold - 1000) << "paid once";
    EXPECT_EQ(after.heldGold, before.heldGold - 1000);
    EXPECT_EQ(after.ledgerLines, before.ledgerLines + 1);
}

// The task board is shared by every client: a row is accepted only while free and settled or
// given back only by its holder; the other client is refused and pays or gains nothing.
TEST_F(PlayerActionTest, OneBoardTaskHasOneHolder) {
    Sql("INSERT INTO `usermilitaryexploitstask` (`TaskLv`, `target`, `rewardnumber`, `rewardgoods`) "
        "VALUES (1, '新手村', 20, '强化勋章')");
    const auto id = Query("SELECT MAX(`id`) AS `id` FROM `usermilitaryexploitstask`").at(0).at("id");
    const auto task = std::make_shared<usermilitaryexploitstaskVO>();
    task->index = std::stoi(id);
    task->target = "新手村";
    const auto holder = [&] {
        return Query("SELECT `stateuid` FROM `usermilitaryexploitstask` WHERE `id` = ?", {id}).at(0).at("stateuid");
    };
    // Another client (on a cluster: on another server) accepts it first, by the same conditional
    // statement.
    auto other = testsupport::Database().ConnectAsAnotherClient();
    const auto take = [&](const std::string& who) {
        return other->ExecuteQuery(cloud::statements::kTakeBoardTask, {who, id})->RecordsAffected();
    };
    ASSERT_EQ(take("otherplayer"), 1);
    screens->toasts.clear();
    Send(NotiList::ReceiveTask, task);
    EXPECT_EQ(screens->toasts, std::vector<std::string>{"任务已被领取"});
    EXPECT_FALSE(SumSave::crtTask);
    EXPECT_EQ(holder(), "otherplayer");
    // Giving back or settling a task held by someone else changes nothing.
    screens->toasts.clear();
    Send(NotiList::QuitTask, task);
    EXPECT_EQ(holder(), "otherplayer");
    EXPECT_EQ(screens->toasts, std::vector<std::string>{"任务已失效"});

    // Freed again: this client takes it, and the other one is refused.
    other->ExecuteQuery("UPDATE `usermilitaryexploitstask` SET `stateuid` = '', `complete` = 0 WHERE `id` = ?", {id});
    screens->toasts.clear();
    Send(NotiList::ReceiveTask, task);
    EXPECT_TRUE(screens->toasts.empty());
    EXPECT_EQ(SumSave::crtTask, task);
    EXPECT_EQ(holder(), uid);
    EXPECT_EQ(take("otherplayer"), 0) << "one holder";
    EXPECT_EQ(holder(), uid);
}

// A class change gives up only the caller's own first-of-class throne.
TEST_F(PlayerActionTest, AThroneIsReleasedOnlyByItsHolder) {
    Sql("DELETE FROM `txdy_db`");
    Sql("INSERT INTO `txdy_db` (`name`, `uid`, `par`, `check`, `attack`) VALUES ('他人', 'otherplayer', 1, '第一战士', 9)");
    Send(NotiList::MySql_Base_Db);  // the thrones in memory
    Proxy<SkillProxy>(SkillProxy::NAME)->txdyRemove("第一战士");
    auto row = Query("SELECT `name`, `uid` FROM `txdy_db` WHERE `check` = '第一战士'");
    ASSERT_EQ(row.size(), 1u);
    EXPECT_EQ(row[0].at("uid"), "otherplayer") << "another player's throne stays";
    Sql("UPDATE `txdy_db` SET `uid` = '" + uid + "', `name` = '我' WHERE `check` = '第一战士'");
    Proxy<SkillProxy>(SkillProxy::NAME)->txdyRemove("第一战士");
    row = Query("SELECT `name`, `uid` FROM `txdy_db` WHERE `check` = '第一战士'");
    EXPECT_EQ(row.at(0).at("uid"), "1");
    EXPECT_EQ(row.at(0).at("name"), "前位已转职");
}

// A second device signing in between a currency write's check and its statements: the locked
// read inside the write's transaction sees it and nothing is written (gold, exploits, silver).
TEST_F(PlayerActionTest, ACurrencyWriteHoldsTheSingleLogin) {
    const std::vector<std::pair<const char*, std::function<void()>>> writes = {
        {"gold", [&] { Send(NotiList::Add_Money, 1000); }},
        {"exploits", [&] {
             Send(NotiList::MilitaryExploits, 10);
         }},
        {"silver", [&] { Send(NotiList::silverCoin, 10); }},
    };
    for (const auto& [what, write] : writes) {
        SCOPED_TRACE(what);
        Restart();
        const auto stored = [&] {
            return Query("SELECT `Money`, `MilitaryExploits`, `Silver` FROM `User_Base` WHERE `uid` = ?", {uid}).at(0);
        };
        const auto before = stored();
        bool signedIn = false;
        db::StatementObserver::Set([&](std::string_view sql, const std::string_view*, std::size_t) {
            if (signedIn || sql != cloud::statements::kHoldLogin.text) return;
            signedIn = true;
            killer->ExecuteQuery("UPDATE `user` SET `Cheating` = `Cheating` + 1 WHERE `uid` = ?", {uid});
        });
        screens->alerts.clear();
        write();
        db::StatementObserver::Set(nullptr);
        EXPECT_EQ(stored(), before);
        EXPECT_EQ(screens->alerts.size(), 1u);
    }
}

} // namespace
