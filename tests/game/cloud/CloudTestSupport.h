#pragma once

// Shared set-up of the cloud-record tests: the test database with the base content, a fresh game
// state, the proxies and mediators of the start-up list registered with the facade as start-up does, and a
// recorder in place of the dialogs, toasts, sounds and the scheduler.

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <atomic>
#include <thread>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Application.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/Guid.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "app/Composition.h"
#include "db/StatementObserver.h"
#include "game/cloud/core/PlayerAction.h"
#include "game/cloud/heroes/BagProxy.h"
#include "game/cloud/heroes/HeroProxy.h"
#include "game/cloud/battle/MonsterProxy.h"
#include "game/cloud/records/MySqlProxy.h"
#include "game/cloud/heroes/PetProxy.h"
#include "game/cloud/core/ScreenCalls.h"
#include "game/cloud/service/SkillProxy.h"
#include "game/cloud/shops/StoreProxy.h"
#include "game/cloud/account/UserProxy.h"
#include "game/cloud/service/称号中心.h"
#include "game/framework/AppFacade.h"
#include "game/framework/NotiList.h"
#include "game/heroes/rules/AddLv.h"
#include "game/model/HeroVO.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"
#include "support/TestDatabase.h"
#include "support/TestRows.h"

namespace cloudtest {

using testsupport::Query;
using testsupport::Row;

inline void Sql(const std::string& text) { testsupport::Database().RunSql(text); }

// Every write of these statement kinds ("INSERT", "UPDATE", "DELETE") to the table fails until
// AllowWrites: the server refusing one table (a trigger).
inline void RefuseWrites(const std::string& table, std::initializer_list<const char*> kinds) {
    for (const char* when : kinds) {
        Sql("CREATE TRIGGER `test_refuse_" + std::string(when) + "` BEFORE " + when + " ON `" + table +
            "` FOR EACH ROW SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'");
    }
}
inline void AllowWrites(std::initializer_list<const char*> kinds) {
    for (const char* when : kinds) Sql("DROP TRIGGER `test_refuse_" + std::string(when) + "`");
}

// The statements `body` sends and the tables it writes, from a run inside a player action named
// `name` that is refused at its end, so its rows roll back and memory goes back.
struct WrittenTables {
    int statements = 0;
    std::set<std::string> tables;
};
// The table a statement writes, or "" for a statement that writes none.
inline std::string WrittenTable(std::string_view sql) {
    for (const char* verb : {"INSERT INTO `", "INSERT IGNORE INTO `", "UPDATE `", "DELETE FROM `"}) {
        if (!sql.starts_with(verb)) continue;
        const auto from = std::string_view(verb).size();
        return std::string(sql.substr(from, sql.find('`', from) - from));
    }
    return {};
}
inline WrittenTables TraceWrites(const std::string& name, const std::function<void()>& body) {
    WrittenTables written;
    db::StatementObserver::Set([&](std::string_view sql, const std::string_view*, std::size_t) {
        ++written.statements;
        if (std::string table = WrittenTable(sql); !table.empty()) written.tables.insert(std::move(table));
    });
    cloud::PlayerAction trial(name);
    trial.Run([&] {
        body();
        cloud::PlayerAction::Refuse("");
    });
    db::StatementObserver::Set(nullptr);
    return written;
}

// The tables the player action named `action` writes while `body` runs (a screen's taps, which
// may run other actions too: a fight that starts once the action landed settles its own gains).
inline std::set<std::string> TablesWrittenBy(const std::string& action, const std::function<void()>& body) {
    std::set<std::string> tables;
    db::StatementObserver::Set([&](std::string_view sql, const std::string_view*, std::size_t) {
        const cloud::PlayerAction* running = cloud::PlayerAction::Current();
        if (!running || running->Name() != action) return;
        if (std::string table = WrittenTable(sql); !table.empty()) tables.insert(std::move(table));
    });
    body();
    db::StatementObserver::Set(nullptr);
    return tables;
}

// Waits (without sleeping) until `done`, or until a second device's sign-in (its write of the
// login number) is on the server, where it can only wait for the lock of a row this client holds.
// This test's database only: other test processes share the server and wait on their own rows.
inline void UntilDoneOrSignInWaiting(const std::atomic<bool>& done) {
    auto probe = testsupport::Database().Connect();
    while (!done) {
        auto r = probe->ExecuteQuery(
            "SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE `ID` <> CONNECTION_ID() AND `DB` = ? AND "
            "`INFO` LIKE 'UPDATE `user` SET `Cheating`%'",
            {testsupport::Database().Name()});
        int waiting = 0;
        while (r->Read()) waiting = r->GetInt32(0);
        if (waiting > 0) return;
    }
}

// Every row of the tables, sorted within each table, as one text to compare. The `user` table (the
// login check's row, which every sign-in rewrites, a test's own restarts included) is left out.
inline std::string TableRows(const std::set<std::string>& tables) {
    std::string text;
    for (const std::string& table : tables) {
        if (table == "user") continue;
        std::vector<std::string> rows;
        for (const auto& row : Query("SELECT * FROM `" + table + "`")) {
            std::string line;
            for (const auto& [column, value] : row) line += column + "=" + value + ",";
            rows.push_back(line);
        }
        std::sort(rows.begin(), rows.end());
        text += table + ":" + std::to_string(rows.size()) + "\n";
        for (const auto& r : rows) text += r + "\n";
    }
    return text;
}

// The server drops every connection of the game to the test database (from `killer`, a
// connection of its own); one that ended meanwhile is skipped. On a cluster the game may have
// moved to another node after an earlier loss: every node drops the game's connections there.
inline void KillGameConnections(db::MysqlDbAccess& killer) {
    const auto killOn = [](db::MysqlDbAccess& on) {
        std::vector<std::string> ids;
        // Not the node's own threads (replication appliers run as "system user").
        auto reader = on.ExecuteQuery(
            "SELECT `ID` FROM information_schema.PROCESSLIST WHERE `DB` = ? AND `ID` <> CONNECTION_ID() "
            "AND `USER` <> 'system user'",
            {testsupport::Database().Name()});
        while (reader->Read()) ids.push_back(reader->GetValueText(0));
        reader.reset();
        for (const std::string& id : ids) {
            try {
                on.RunScript("KILL CONNECTION " + id, "fault");
            } catch (const db::DbError&) {
                // That connection ended meanwhile (1094).
            }
        }
        // A kill only marks the thread; it rolls back and ends on its own time. Until it has, its
        // row locks stay, and a busy server can hold them past the next sign-in's lock wait.
        for (int round = 0; round < 100000 && !ids.empty(); ++round) {
            std::string list;
            for (const std::string& id : ids) list += (list.empty() ? "" : ",") + id;
            auto left = on.ExecuteQuery("SELECT `ID` FROM information_schema.PROCESSLIST WHERE `ID` IN (" + list + ")");
            std::vector<std::string> still;
            while (left->Read()) still.push_back(left->GetValueText(0));
            ids = std::move(still);
        }
    };
    killOn(killer);
    const db::DbConnectionSetting& direct = testsupport::Database().Connection();
    for (std::size_t node = 0; node < direct.nodes.size(); ++node) {
        if (killer.Node() == node) continue;
        db::DbConnectionSetting one = direct;
        one.unixSocket.clear();
        one.nodes.clear();
        one.host = direct.nodes[node].host;
        one.port = static_cast<unsigned>(direct.nodes[node].port);
        db::MysqlDbAccess there(one);
        if (there.IsOpen()) killOn(there);
    }
}

// What the cloud records asked of the screens.
struct Screens {
    std::vector<std::pair<std::string, std::string>> alerts;
    std::vector<std::string> toasts;
    std::vector<int> sounds;
    std::vector<std::function<void()>> deferred;
};

class CloudTest : public testing::Test {
protected:
    static void SetUpTestSuite() { testsupport::Database().LoadContent(); }

    void SetUp() override {
        app::ResetProcessState();
        engine::Random::SetSource(std::make_shared<engine::SeededRandomSource>(7));
        screens = std::make_shared<Screens>();
        auto s = screens;
        cloud::ScreenCalls::Set({
            [s](const std::string& title, const std::string& text) { s->alerts.emplace_back(title, text); },
            [s](const std::string& text) { s->toasts.push_back(text); },
            [s](int clip) { s->sounds.push_back(clip); },
            [s](std::function<void()> callback) { s->deferred.push_back(std::move(callback)); },
            [](int, bool) {},
            [](const std::string&, bool) {},
        });
        Register();
    }

    void TearDown() override { app::ResetProcessState(); }

    // The registration of start-up, in its order: all proxies, then the mediators.
    void Register() { MVC::AppFacade::I()->Startup(app::Registrations()); }

    void Unregister() { app::Unregister(); }

    template <class P>
    std::shared_ptr<P> Proxy(const std::string& name) {
        return std::dynamic_pointer_cast<P>(MVC::AppFacade::I()->RetrieveProxy(name));
    }

    void Send(const std::string& name, const std::any& body = {}) { MVC::AppFacade::I()->SendNotification(name, body); }

    // The confirm button of the sign-in screen: server time, version gate, base tables; the zones.
    void Bootstrap() {
        Send(MVC::NotiList::MySql_Base_Db);
        Send(MVC::NotiList::Read_Par);
    }

    // Entering a zone: the account, the records of this login, the heroes.
    void EnterZone(const std::string& tapid, int zone = 1) {
        Common::SumSave::Tapid = tapid;
        Common::SumSave::Tap_server = zone;
        Send(MVC::NotiList::Read_Par);
        Send(MVC::NotiList::LOGIN);
        Send(MVC::NotiList::MySql_Open);
        Send(MVC::NotiList::GET_USER_HERO_LIST);
    }

    // A new hero as the hero-creation screen fills it.
    std::shared_ptr<HeroVO> NewHero(const std::string& name, int type, int selectPos) {
        auto hero = std::make_shared<HeroVO>();
        hero->UserID = Common::SumSave::AccountUid();
        hero->HeroID = engine::Guid::NewText();
        hero->Name = name;
        hero->Type = type;
        hero->Lv = 1;
        hero->Exp = 0;
        hero->StatPoints = 1;
        hero->SelectPos = selectPos;
        return hero;
    }

    // The game started again: a fresh game state signs the same account in.
    void SignInAgain(const std::string& tapid) {
        Unregister();
        Common::SumSave::ResetForTests();
        Register();
        Bootstrap();
        EnterZone(tapid);
    }

    // The toast and the dialog of the main scene, for tests that run screens without it.
    static void AddToastAndDialog() {
        for (const char* path : {"PanelPrefab/Show/AlertDec", "PanelPrefab/Show/Alert"}) {
            auto prefab = engine::Resources::Load<engine::Template>(path);
            ASSERT_TRUE(prefab) << path;
            engine::Instantiate(*prefab);
        }
    }

    // A TapTap id of its own for every test, so that accounts never meet across tests.
    std::string FreshTapid() {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        return std::string("tap-") + info->name() + "-" + engine::Guid::NewText().substr(0, 8);
    }

    std::shared_ptr<Screens> screens;
};

} // namespace cloudtest
