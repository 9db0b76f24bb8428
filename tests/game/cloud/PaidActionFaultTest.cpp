// The fault table over the player actions that pay and grant: each action as its screen sends it
// (one cloud::PlayerAction around the screen's notifications), with every table it writes refused
// once by a trigger and, separately, the connection killed before each of its statements. After
// each fault, and after a restart, the currencies, goods and records are exactly as before; the
// clean run after the faults lands exactly once.
#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <set>

#include "db/StatementObserver.h"
#include "game/cloud/core/PlayerAction.h"
#include "game/heroes/rules/Addition.h"
#include "game/model/Bag_Consumables_VO.h"
#include "game/model/ExchangeVO.h"
#include "game/model/MilitaryExploitsVO.h"
#include "game/model/SevenDaySignVO.h"
#include "game/model/StoreOrder.h"
#include "game/model/StoreVO.h"
#include "game/model/UserPetVO.h"
#include "game/shops/rules/ExploitsRules.h"
#include "BagTestSupport.h"

namespace {

using namespace bagtest;
using Common::Addition;

// Repeats each paying action under one fault at a time and compares a text picture of rows and
// memory with the one taken before. RunTable signs in, prepares an Action, traces its body to
// learn the statement count and the written tables, then runs the body once per refused table,
// once per killed statement and once cleanly. The check after each fault restarts the game, so the
// next fault starts from what the database holds. Goods are counted by name in memory, with 0 when
// no list is loaded.
int Held(const std::string& name) {
    int n = 0;
    if (SumSave::CrtAllConsumables) {
        for (const auto& s : *SumSave::CrtAllConsumables) n += s->name == name ? s->number : 0;
    }
    return n;
}

class PaidActionFaults : public BagTest {
protected:
    void TearDown() override {
        // The hook set by KillBefore refers to locals of RunTable, so one left by a test that
        // broke off must go before the base teardown runs.
        db::StatementObserver::Set(nullptr);
        BagTest::TearDown();
    }

    // The body runs many times, so it has to build the objects it sends anew on each run. Figures
    // that landed compares with are taken in prepare, which runs once.
    struct Action {
        const char* name;
        std::function<void()> prepare;  // once per player, before the faults
        std::function<void()> load;     // the records the screen reads when it opens
        std::function<void()> body;     // the screen's notifications
        std::function<void()> landed;   // checks of the clean run against `before`
    };

    static void Refuse(const std::string& table) { RefuseWrites(table, {"INSERT", "UPDATE", "DELETE"}); }
    static void Allow() { AllowWrites({"INSERT", "UPDATE", "DELETE"}); }

    // The rows of the written tables and what memory holds of the player.
    std::string Snapshot(const std::set<std::string>& tables) { return TableRows(tables) + Memory(); }
    // Needs a signed-in player: the base record, stacks and bag are read without a check. Pets,
    // rank and day may not be loaded; the -1 keeps a missing record apart from a rank or day of 0.
    static std::string Memory() {
        const auto& b = *SumSave::UserBase;
        std::string text = "gold " + std::to_string(b.Money) + " silver " + std::to_string(b.Silver) + " yuanbao " +
                           std::to_string(b.VIPDiamonds) + " exploits " + std::to_string(b.MilitaryExploits) + "\n";
        text += "stacks " + BaseProxy::Instance_Wirte(*SumSave::CrtAllConsumables, 9999) + "\n";
        text += "bag " + BaseProxy::Instance_Wirte(*SumSave::CrtAllBag, 9999) + "\n";
        text += "pets " + std::to_string(SumSave::CrtAllPet ? SumSave::CrtAllPet->size() : 0) + "\n";
        text += "rank " + std::to_string(SumSave::MilitaryExploits ? SumSave::MilitaryExploits->lv : -1) + "\n";
        text += "day " + std::to_string(SumSave::SevenDaySignVO_User ? SumSave::SevenDaySignVO_User->progress : -1) + "\n";
        return text;
    }
    // Memory as a new process reads it, without the rows of the tables.
    std::string MemoryAfterRestart(const Action& a) {
        Restart();
        // Without this, a record that only its screen reads would print as -1 and differ from the
        // picture taken before. It also readies the state for the next run of the body, which may
        // use that record directly.
        a.load();
        return Memory();
    }

    // Both references are kept in the hook, so killer and fired must outlive it; the caller clears
    // the hook while they are still in scope.
    void KillBefore(int n, std::unique_ptr<db::MysqlDbAccess>& killer, bool& fired) {
        fired = false;
        db::StatementObserver::Set([&, n, seen = 0](std::string_view, const std::string_view*, std::size_t) mutable {
            if (fired || ++seen != n) return;
            // Set before the kill, so that later statements, and any the kill itself passes
            // through the observer, return at once. With n = 3, two statements are only counted
            // and the third finds its connection gone.
            fired = true;
            KillGameConnections(*killer);
        });
    }

    struct Figures {
        int actions = 0, refusals = 0, kills = 0, unchanged = 0;
    } figures;

    void RunTable(const std::vector<Action>& actions) {
        auto killer = testsupport::Database().Connect();
        for (const Action& a : actions) {
            SCOPED_TRACE(a.name);
            Unregister();
            SumSave::ResetForTests();
            AddLv::ResetTables();
            Register();
            SignedInWithHero();
            a.prepare();
            a.load();
            ++figures.actions;
            const auto [statements, tables] = TraceWrites(a.name, a.body);
            // With no written table there would be nothing to refuse and no rows to compare, so
            // the action would prove nothing.
            ASSERT_FALSE(tables.empty());
            // Taken after the traced run, while landed compares with figures from prepare: the
            // trace must therefore leave nothing behind.
            const std::string before = Snapshot(tables);
            const std::string memoryBefore = Memory();
            const auto check = [&](const std::string& fault, const cloud::Outcome& outcome) {
                SCOPED_TRACE(fault);
                EXPECT_TRUE(outcome.Failed());
                EXPECT_EQ(screens->toasts, std::vector<std::string>{"网络链接失败"});
                // Compared before the restart below, which replaces the very memory that the
                // failed action may have changed.
                const bool same = Snapshot(tables) == before;
                EXPECT_TRUE(same) << Snapshot(tables) << "\nagainst\n" << before;
                EXPECT_EQ(MemoryAfterRestart(a), memoryBefore) << "after a restart";
                figures.unchanged += same ? 1 : 0;
            };
            for (const std::string& table : tables) {
                screens->toasts.clear();
                Refuse(table);
                const cloud::Outcome outcome = cloud::PlayerAction(a.name).Run(a.body);
                // The refusal is lifted before check, whose restart signs in again and must be
                // free to write.
                Allow();
                ++figures.refusals;
                check("refused " + table, outcome);
            }
            for (int n = 1; n <= statements; ++n) {
                screens->toasts.clear();
                bool fired = false;
                KillBefore(n, killer, fired);
                const cloud::Outcome outcome = cloud::PlayerAction(a.name).Run(a.body);
                db::StatementObserver::Set(nullptr);
                if (!fired) break;
                ++figures.kills;
                check("killed before statement " + std::to_string(n), outcome);
            }
            // The retry lands, once.
            screens->toasts.clear();
            EXPECT_TRUE(cloud::PlayerAction(a.name).Run(a.body).Landed());
            // Shows only that something changed; landed checks the amounts, where a second landing
            // would show, as bars + 4 instead of bars + 2.
            EXPECT_NE(Snapshot(tables), before);
            a.landed();
        }
    }
};

TEST_F(PaidActionFaults, EveryFaultLeavesCurrencyGoodsAndRecordsAsTheyWere) {
    // Shared by the actions through references: prepare writes them and landed reads them. Reuse
    // works because RunTable finishes one action before it prepares the next; in the shop buy,
    // bars counts 强效金创药.
    int gold = 0, exploits = 0, bars = 0, fragments = 0;
    const auto fund = [&] {
        Sql("UPDATE `User_Base` SET `Money` = 3000000, `MilitaryExploits` = 5000 WHERE `uid` = '" + uid + "'");
        // The update bypasses the game, whose memory still has the old amounts until it signs in
        // again.
        Restart();
    };
    const auto materials = [&](const std::string& name, int number) {
        if (Held(name) >= number) return;
        // Adds only what is missing: with 20 held and 50 wanted, 30 are dropped.
        Addition::DropBag(name, number - Held(name), 3, 1);
        Send(NotiList::RefreshConsumables);
    };
    // New on each run, so prepare cannot find and reuse a row that an earlier run has already
    // redeemed.
    const std::string code = "FAULT" + engine::Guid::NewText().substr(0, 10);
    const std::vector<Action> actions = {
        {"synthesis gold to bars",
         [&] {
             fund();
             // Read after fund, so it is 3000000, and the clean run has to leave 1000000.
             gold = SumSave::UserBase->Money;
             bars = Held("金条");
         },
         [] {},
         [&] {
             // Payment goes first, so a fault between the two steps would show as gold gone
             // without bars if they did not stand or fall together.
             Send(NotiList::Add_Money, -2000000);
             Addition::DropBag("金条", 2, 3, 1);
             Send(NotiList::RefreshConsumables);
         },
         [&] {
             EXPECT_EQ(SumSave::UserBase->Money, gold - 2000000);
             EXPECT_EQ(Held("金条"), bars + 2);
         }},
        {"exploits rank-up",
         [&] {
             fund();
             exploits = SumSave::UserBase->MilitaryExploits;
         },
         [&] { Send(NotiList::Read_MilitaryExploits); },
         [&] {
             auto& record = *SumSave::MilitaryExploits;
             // The cost is taken before lv goes up: the step from rank 0 to 1 pays RankCost(0), as
             // landed expects.
             Send(NotiList::MilitaryExploits, -shops::rules::RankCost(record.lv));
             // Raised in memory before the refresh stores it, so a failed action has to take this
             // back too; the rank line of Memory shows whether it did.
             record.lv += 1;
             Send(NotiList::RefreshMilitaryExploits);
         },
         [&] {
             EXPECT_EQ(SumSave::MilitaryExploits->lv, 1);
             EXPECT_EQ(SumSave::UserBase->MilitaryExploits, exploits - shops::rules::RankCost(0));
         }},
        {"pet activation",
         [&] {
             materials("白虎碎片", 50);
             fragments = Held("白虎碎片");
         },
         [] {},
         [&] {
             // A negative number takes goods away: 50 fragments leave the stack.
             Addition::DropBag("白虎碎片", -50, 3, 1);
             Send(NotiList::RefreshConsumables);
             auto pet = std::make_shared<UserPetVO>();
             pet->Lv = 1;
             pet->type = 2;
             pet->SkillLv = 1;
             Send(NotiList::CratePet, pet);
         },
         [&] {
             EXPECT_EQ(Held("白虎碎片"), fragments - 50);
             EXPECT_EQ(SumSave::CrtAllPet->size(), 1u);
         }},
        {"seven-day claim",
         [&] { gold = SumSave::UserBase->Money; },
         [&] { Send(NotiList::SevenDaySign_Read); },
         [&] {
             SumSave::SevenDaySignVO_User->progress += 1;
             // The day is recorded before the gold is paid, so a fault in the payment must undo
             // the claimed day as well.
             Send(NotiList::SevenDaySign_Updata);
             Send(NotiList::Add_Money, 50000);
         },
         [&] {
             EXPECT_EQ(SumSave::SevenDaySignVO_User->progress, 1);
             EXPECT_EQ(SumSave::UserBase->Money, gold + 50000);
         }},
        {"shop buy",
         [&] {
             gold = SumSave::UserBase->Money;
             bars = Held("强效金创药");
         },
         [] {},
         [&] {
             auto order = std::make_shared<StoreOrder>();
             order->item = std::make_shared<StoreVO>();
             order->item->Name = "强效金创药";
             order->item->StdMode = "Consume";
             order->item->GoodsType = "金币";
             order->item->Price = 100;
             order->number = 5;
             Send(NotiList::Buy_Store, order);
             // The shop's own refusal of a failed buy is the failure of the action.
             if (!order->bought) throw db::DbError(0, "not bought");
         },
         [&] {
             // Five pieces at 100 each.
             EXPECT_EQ(SumSave::UserBase->Money, gold - 500);
             EXPECT_EQ(Held("强效金创药"), bars + 5);
         }},
        {"redeem code",
         [&] {
             if (Query("SELECT 1 FROM `Exchange` WHERE `inputvalue` = ?", {code}).empty()) {
                 Query("INSERT INTO `Exchange` VALUES (0, '金币', ?, '金币', '1000', 1, 0, '货币')", {code});
             }
             gold = SumSave::UserBase->Money;
         },
         [] {},
         [&] { Send(NotiList::MySql_Exchange, code); },
         [&] {
             EXPECT_EQ(SumSave::UserBase->Money, gold + 1000);
             EXPECT_EQ(Query("SELECT `Download` FROM `Exchange` WHERE `inputvalue` = ?", {code}).at(0).at("Download"), "0");
         }},
    };
    RunTable(actions);
    // Each refusal or kill ends in one check, so the sums agree only if every fault left rows and
    // memory as they were.
    EXPECT_EQ(figures.unchanged, figures.refusals + figures.kills);
    RecordProperty("actions", figures.actions);
    RecordProperty("faults", figures.refusals + figures.kills);
    std::printf("paid-action faults: %d actions, %d refused writes, %d lost connections, %d left everything as before\n",
                figures.actions, figures.refusals, figures.kills, figures.unchanged);
}

} // namespace
