#pragma once

// The fault table over the player actions that pay and grant. A row is one action as its screen
// sends it: the set-up of the player (funds, materials, records), the records the screen reads
// when it opens, the screen's notifications, and the checks of a landed run. The table runs each
// row inside one cloud::PlayerAction, first with every table the action writes refused once (a
// trigger), then with the connection killed before each of its statements, then with it cut at the
// action's COMMIT before the server saw it. After each fault the rows of the written tables and the
// player in memory are exactly as before, and so is the player a restarted game reads. The run
// after the faults lands exactly once, also though its connection is cut once the server committed
// and before the client read the answer (the commit token tells the client it landed).

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "db/StatementObserver.h"
#include "support/TcpRelay.h"
#include "game/cloud/core/PlayerAction.h"
#include "game/heroes/rules/Addition.h"
#include "game/model/GreenhandGuide_UserVO.h"
#include "game/model/Records.h"
#include "game/model/SevenDaySignVO.h"
#include "game/model/ThreeDayLuxuryGIftVO.h"
#include "game/model/WelfareActivityTaskVO.h"
#include "game/model/crtMaxHeroVO.h"
#include "game/model/store_state_vo.h"
#include "game/model/user_pet_vo.h"
#include "game/model/usermilitaryexploitstaskVO.h"
#include "game/cloud/BagTestSupport.h"

namespace paidaction {

using namespace bagtest;

struct PaidAction {
    const char* name;
    std::function<void()> setUp;  // once per player, before the faults
    std::function<void()> open;   // what the screen reads when it opens (again after each restart)
    std::function<void()> act;    // the screen's notifications
    std::function<void()> landed; // checks of the clean run
};

// How many of a consumable the player holds.
inline int Held(const std::string& name) {
    int n = 0;
    if (SumSave::CrtAllConsumables) {
        for (const auto& s : *SumSave::CrtAllConsumables) n += s && s->name == name ? s->number : 0;
    }
    return n;
}

class PaidActionTable : public BagTest {
protected:
    void TearDown() override {
        db::StatementObserver::Set(nullptr);
        BagTest::TearDown();
    }

    // Money and exploits enough for any row; read back as a restart would.
    void Fund(std::int64_t gold = 3000000, int exploits = 5000, int yuanbao = 0, int silver = 0) {
        Sql("UPDATE `User_Base` SET `Money` = " + std::to_string(gold) + ", `MilitaryExploits` = " +
            std::to_string(exploits) + ", `VIPDiamonds` = " + std::to_string(yuanbao) + ", `Silver` = " +
            std::to_string(silver) + " WHERE `uid` = '" + uid + "'");
        Restart();
    }
    // At least `number` of a consumable in the bag, stored.
    void Materials(const std::string& name, int number) {
        if (Held(name) >= number) return;
        Common::Addition::DropBag(name, number - Held(name), 3, 1);
        Send(NotiList::RefreshConsumables);
    }

    // The player's records in memory: what a failed action must leave as it was, and what a
    // restarted game reads back.
    static std::string Memory() {
        std::string text;
        if (const auto& b = SumSave::UserBase) {
            text += "gold " + std::to_string(b->Money) + " silver " + std::to_string(b->Silver) + " yuanbao " +
                    std::to_string(b->VIPDiamonds) + " exploits " + std::to_string(b->MilitaryExploits) + "\n";
        }
        text += "account " + Record(SumSave::UserBase) + "\n";
        text += "cards " + std::to_string(SumSave::MonthlyCard) + " " + std::to_string(SumSave::SuperMonthlyCard) + "\n";
        text += "stacks " + List(SumSave::CrtAllConsumables) + "\n";
        text += "pending " + BaseProxy::Instance_Wirte(SumSave::UserConsumables, 9999) + "\n";
        text += "bag " + List(SumSave::CrtAllBag) + "\n";
        text += "worn " + BaseProxy::Instance_Wirte(SumSave::CrtAllEquip, 9999) + "\n";
        text += "house " + List(SumSave::CrtAllHouse) + "\n";
        text += "drops " + BaseProxy::Instance_Wirte(SumSave::AllDropBags, 9999) + "\n";
        text += "heroes " + List(SumSave::CrtAllHero) + "\n";
        text += "gems " + List(SumSave::CrtGems) + "\n";
        text += "wings " + List(SumSave::CrtAllWing) + "\n";
        text += "rings " + List(SumSave::BagAnimalRings) + " worn " + List(SumSave::CrtAllAnimalRings) + "\n";
        text += "skills " + List(SumSave::AllHeroSkills) + "\n";
        text += "titles " + List(SumSave::AllHeroTitles) + "\n";
        text += "pets " + List(SumSave::CrtAllPet) + "\n";
        text += "treasures " + List(SumSave::CrtAllExtracts) + "\n";
        text += "sign-in " + Record(SumSave::UserSignIn) + "\n";
        text += "advertising " + Record(SumSave::advertising) + "\n";
        text += "achievements " + Record(SumSave::user_achieve) + "\n";
        text += "welfare " + Record(SumSave::WelfareActivityTask_User) + "\n";
        text += "task " + Record(SumSave::crtTask) + "\n";
        text += "guide " + Record(SumSave::GreenhandGuide_User) + "\n";
        text += "three-day " + Record(SumSave::ThreeDayLuxuryGIftData) + "\n";
        text += "store " + Record(SumSave::crt_Store_State) + "\n";
        text += "rank " + std::to_string(SumSave::MilitaryExploits ? SumSave::MilitaryExploits->lv : -1) + "\n";
        text += "day " + std::to_string(SumSave::SevenDaySignVO_User ? SumSave::SevenDaySignVO_User->progress : -1) + "\n";
        return text;
    }

    void RunTable(const std::vector<PaidAction>& rows) {
        auto killer = testsupport::Database().Connect();
        const GameThroughRelay relayed;
        testsupport::TcpRelay& relay = *relayed.relay;
        // The action run once with its connection cut at its COMMIT; true when the cut came.
        const auto cutAtCommit = [&](const PaidAction& row, testsupport::TcpRelay::CommitCut cut, cloud::Outcome& outcome) {
            const int cuts = relay.Cuts();
            relay.CutAtCommit(cut);
            outcome = cloud::PlayerAction(row.name).Run(row.act);
            relay.CutAtCommit(testsupport::TcpRelay::CommitCut::None);
            return relay.Cuts() == cuts + 1;
        };
        for (const PaidAction& row : rows) {
            SCOPED_TRACE(row.name);
            // A new player in the state the action starts from; every state compared is one a
            // restarted game read.
            const auto start = [&] {
                NewPlayer();
                row.setUp();
                Restart();
                row.open();
            };
            start();
            ++figures.actions;
            const int faultsBefore = figures.refusals + figures.kills + figures.lostCommits;
            const auto [statements, tables] = TraceWrites(row.name, row.act);
            ASSERT_FALSE(tables.empty());
            std::string before = TableRows(tables);
            std::string memoryBefore = Memory();
            const auto check = [&](const std::string& fault, const cloud::Outcome& outcome) {
                SCOPED_TRACE(fault);
                EXPECT_TRUE(outcome.Failed());
                EXPECT_EQ(screens->toasts, std::vector<std::string>{"网络链接失败"});
                const std::string rowsDiffer = FirstDifference(TableRows(tables), before);
                const std::string memoryDiffers = FirstDifference(Memory(), memoryBefore);
                EXPECT_EQ(rowsDiffer, "") << "the rows";
                EXPECT_EQ(memoryDiffers, "") << "memory";
                Restart();
                row.open();
                EXPECT_EQ(FirstDifference(Memory(), memoryBefore), "") << "after a restart";
                const bool same = rowsDiffer.empty() && memoryDiffers.empty();
                figures.unchanged += same ? 1 : 0;
            };
            for (const std::string& table : tables) {
                screens->toasts.clear();
                const std::string tableBefore = TableRows({table});
                RefuseWrites(table, {"INSERT", "UPDATE", "DELETE"});
                const cloud::Outcome outcome = cloud::PlayerAction(row.name).Run(row.act);
                AllowWrites({"INSERT", "UPDATE", "DELETE"});
                if (outcome.Landed() && TableRows({table}) == tableBefore) {
                    // The action's write to this table touched no row (a delete of rows this
                    // player has none of), so no row trigger could refuse it: nothing to inject.
                    // The action landed; the next faults start again from a new player.
                    ++figures.untouched;
                    start();
                    before = TableRows(tables);
                    memoryBefore = Memory();
                    continue;
                }
                ++figures.refusals;
                check("refused " + table, outcome);
            }
            for (int n = 1; n <= statements; ++n) {
                screens->toasts.clear();
                bool fired = false;
                KillBefore(n, *killer, fired);
                const cloud::Outcome outcome = cloud::PlayerAction(row.name).Run(row.act);
                db::StatementObserver::Set(nullptr);
                if (!fired) break;
                ++figures.kills;
                check("killed before statement " + std::to_string(n), outcome);
            }
            {
                screens->toasts.clear();
                cloud::Outcome outcome;
                EXPECT_TRUE(cutAtCommit(row, testsupport::TcpRelay::CommitCut::BeforeIt, outcome))
                    << "the action's COMMIT passes the relay";
                ++figures.lostCommits;
                check("the COMMIT lost before the server saw it", outcome);
            }
            std::printf("paid-action row \"%s\": %zu tables, %d faults\n", row.name, tables.size(),
                        figures.refusals + figures.kills + figures.lostCommits - faultsBefore);
            // The retry lands, once, and what it stored is what memory holds, though the answer to
            // its COMMIT is lost.
            screens->toasts.clear();
            cloud::Outcome retry;
            EXPECT_TRUE(cutAtCommit(row, testsupport::TcpRelay::CommitCut::AfterItLands, retry))
                << "the action's COMMIT passes the relay";
            ++figures.answersLost;
            EXPECT_TRUE(retry.Landed()) << retry.text;
            EXPECT_EQ(std::count(screens->toasts.begin(), screens->toasts.end(), "网络链接失败"), 0);
            EXPECT_NE(TableRows(tables), before);
            row.landed();
            const std::string memoryLanded = Memory();
            Restart();
            row.open();
            EXPECT_EQ(FirstDifference(Memory(), memoryLanded), "") << "the landed run after a restart";
        }
        EXPECT_EQ(figures.unchanged, figures.refusals + figures.kills + figures.lostCommits);
        RecordProperty("actions", figures.actions);
        RecordProperty("faults", figures.refusals + figures.kills + figures.lostCommits + figures.answersLost);
        std::printf("paid-action faults: %d actions, %d refused writes, %d lost connections, %d lost commits, %d left "
                    "everything as before (%d written tables without a row of the player); %d landed once with the "
                    "answer to their commit lost\n",
                    figures.actions, figures.refusals, figures.kills, figures.lostCommits, figures.unchanged,
                    figures.untouched, figures.answersLost);
    }

private:
    // The first line where the texts differ, as "now | before"; "" when they are the same.
    static std::string FirstDifference(const std::string& now, const std::string& before) {
        std::size_t a = 0, b = 0;
        while (a < now.size() || b < before.size()) {
            const std::size_t ea = std::min(now.find('\n', a), now.size());
            const std::size_t eb = std::min(before.find('\n', b), before.size());
            const std::string_view la(now.data() + a, ea - a), lb(before.data() + b, eb - b);
            if (la != lb) return std::string(la.substr(0, 400)) + "  |  " + std::string(lb.substr(0, 400));
            a = ea + 1;
            b = eb + 1;
        }
        return {};
    }

    template <class R>
    static std::string Record(const std::shared_ptr<R>& record) {
        if constexpr (std::is_base_of_v<BaseVO, R>) {
            return record ? record->GetPropertyValue() : std::string("none");
        } else {
            return record ? std::string("some") : std::string("none");
        }
    }
    template <class R>
    static std::string List(const std::optional<std::vector<std::shared_ptr<R>>>& list) {
        return list ? BaseProxy::Instance_Wirte(*list, 9999) : std::string("none");
    }

    // A new process and a new account with one hero.
    void NewPlayer() {
        Unregister();
        SumSave::ResetForTests();
        AddLv::ResetTables();
        Register();
        SignedInWithHero();
    }

    static void KillBefore(int n, db::MysqlDbAccess& killer, bool& fired) {
        fired = false;
        db::StatementObserver::Set([&killer, &fired, n, seen = 0](std::string_view, const std::string_view*, std::size_t) mutable {
            if (fired || ++seen != n) return;
            fired = true;
            KillGameConnections(killer);
        });
    }

    // The game's connections go through a relay that can cut one at its COMMIT, while it lives.
    struct GameThroughRelay {
        GameThroughRelay() : direct(testsupport::Database().Connection()) {
            relay = std::make_unique<testsupport::TcpRelay>(direct.host, direct.port);
            db::DbConnectionSetting through = direct;
            through.unixSocket.clear();
            through.port = relay->Port();
            through.nodes.clear();  // the relay stands in front of the one server
            db::MysqlDbAccess::SetDefaultSetting(through);
        }
        ~GameThroughRelay() { db::MysqlDbAccess::SetDefaultSetting(direct); }
        db::DbConnectionSetting direct;
        std::unique_ptr<testsupport::TcpRelay> relay;
    };

    struct Figures {
        int actions = 0, refusals = 0, kills = 0, lostCommits = 0, answersLost = 0, unchanged = 0, untouched = 0;
    } figures;
};

} // namespace paidaction
