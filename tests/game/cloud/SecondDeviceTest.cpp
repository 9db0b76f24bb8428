// A second device signs in on the same account and moves a piece while this client is inside a
// wear: either its sign-in waits until the wear is stored (and it then sees the wear), or the wear
// sees the new sign-in and writes nothing. No piece ends in two places.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <set>
#include <thread>

#include "db/StatementObserver.h"
#include "game/cloud/core/Statements.h"
#include "game/framework/screens/LoginPanelsRules.h"
#include "game/model/BasePar.h"
#include "game/model/ValueText.h"
#include "BagTestSupport.h"

namespace {

using namespace bagtest;

class SecondDevice : public BagTest {
protected:
    void TearDown() override {
        db::StatementObserver::Set(nullptr);
        if (device.joinable()) device.join();
        BagTest::TearDown();
    }

    // The other device: signs in (a new login number in the `user` row), then moves the sword it
    // finds in the stored bag into the warehouse, both rows in one transaction.
    void OtherDevice() {
        auto access = testsupport::Database().Connect();
        access->ExecuteQuery("UPDATE `user` SET `Cheating` = ? WHERE `uid` = ?", {"99999", uid});
        access->Begin();
        auto bag = access->ExecuteQuery("SELECT `value` FROM `lao_bag_equip` WHERE `userid` = ? FOR UPDATE", {uid});
        std::string bagText;
        while (bag->Read()) bagText = bag->GetString("value");
        auto house = access->ExecuteQuery("SELECT `value` FROM `lao_house_equip` WHERE `userid` = ? FOR UPDATE", {uid});
        std::string houseText;
        while (house->Read()) houseText = house->GetString("value");
        const std::size_t at = bagText.find("新手剑,");
        if (at != std::string::npos) {
            const std::size_t end = bagText.find(';', at);
            houseText += bagText.substr(at, end + 1 - at);
            bagText.erase(at, end + 1 - at);
            access->ExecuteQuery("UPDATE `lao_bag_equip` SET `value` = ? WHERE `userid` = ?", {bagText, uid});
            access->ExecuteQuery("UPDATE `lao_house_equip` SET `value` = ? WHERE `userid` = ?", {houseText, uid});
        }
        access->Commit();
        done = true;
    }

    // Waits (without sleeping) until the other device has finished or, when this client holds the
    // `user` row, until its sign-in is on the server (where it can only wait for that lock). Seen on
    // the server is not enough otherwise: the statement may not have taken its own lock yet.
    void UntilDoneOrWaiting(bool rowHeld) {
        if (!rowHeld) {
            while (!done) std::this_thread::yield();
            return;
        }
        UntilDoneOrSignInWaiting(done);
    }

    std::multiset<std::string> StoredPieces() {
        std::multiset<std::string> pieces;
        for (const char* table : {"lao_bag_equip", "lao_house_equip", "lao_hero_equip"}) {
            for (const auto& row : Query(std::string("SELECT `value` FROM `") + table + "` WHERE `userid` = ?", {uid})) {
                for (const std::string& piece : model::Split(row.at("value"), ';')) {
                    if (!piece.empty()) pieces.insert(piece);
                }
            }
        }
        return pieces;
    }

    std::thread device;
    std::atomic<bool> done{false};
};

TEST_F(SecondDevice, ASignInInsideAWearLeavesEveryPieceInOnePlace) {
    struct Case {
        const char* what;
        const char* before;  // the other device acts right before this client's statement that starts so
        bool wearLands;
    };
    const Case cases[] = {
        {"before the check", cloud::statements::kHoldLogin.text.c_str(), false},
        {"between the check and the writes", "UPDATE `lao_", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SignedInWithHero();
        ASSERT_TRUE(Find(*SumSave::CrtAllBag, "新手剑"));
        const auto owned = StoredPieces();
        done = false;
        bool started = false;
        const std::string before = c.before;
        const std::thread::id game = std::this_thread::get_id();
        db::StatementObserver::Set([&](std::string_view sql, const std::string_view*, std::size_t) {
            // The other device's own statements pass here too, on its thread.
            if (std::this_thread::get_id() != game) return;
            if (started || !sql.starts_with(before)) return;
            started = true;
            device = std::thread([this] { OtherDevice(); });
            UntilDoneOrWaiting(c.wearLands);
        });
        Wear(Find(*SumSave::CrtAllBag, "新手剑"), hero1);
        db::StatementObserver::Set(nullptr);
        ASSERT_TRUE(started);
        device.join();
        EXPECT_EQ(StoredPieces(), owned) << "each piece once";
        const bool worn = StoredWorn(hero1->HeroID).find("新手剑") != std::string::npos;
        EXPECT_EQ(worn, c.wearLands);
        EXPECT_EQ(Stored("lao_house_equip").find("新手剑") != std::string::npos, !c.wearLands)
            << "the other device moved what it found stored";
        if (!c.wearLands) {
            ASSERT_FALSE(screens->alerts.empty());
            EXPECT_EQ(screens->alerts.back().second, "游戏已经在其他地方登陆");
        }
        std::printf("second device %s: %zu pieces before, %zu after\n", c.what, owned.size(), StoredPieces().size());
        // The next case is a new run of the program.
        Unregister();
        SumSave::ResetForTests();
        AddLv::ResetTables();
        Register();
    }
}

// A sign-in whose login-number write does not land stays on the sign-in screen: it never plays
// with a number the `user` row lacks (which would let a second device move what this one holds).
// Then the next try signs in.
class LoginNumberWrite : public BagTest {
protected:
    void TearDown() override {
        db::StatementObserver::Set(nullptr);
        BaseProxy::SetConnectionFactory(nullptr);
        BagTest::TearDown();
    }

    struct Entry {
        std::vector<std::string> sent;
        bool hidden = false;
    };
    // The sign-in screen's zone entry, as the player taps it.
    Entry EnterFromScreen() {
        Entry entry;
        LoginPanelsRules::Effects effects;
        effects.send = [&](const std::string& name) {
            entry.sent.push_back(name);
            Send(name);
        };
        effects.toast = [this](const std::string& text) { screens->toasts.push_back(text); };
        effects.dialog = [](const std::string&, const std::string&) {};
        effects.hide = [&] { entry.hidden = true; };
        SumSave::Tapid = tapid;
        SumSave::Tap_server = 1;
        LoginPanelsRules::EnterZone(*Zone(), effects);
        return entry;
    }
    static std::shared_ptr<BasePar> Zone() {
        for (const auto& z : *SumSave::user_Pars) {
            if (z && z->index == 1) return z;
        }
        return nullptr;
    }
    void NewRun() {
        Unregister();
        SumSave::ResetForTests();
        AddLv::ResetTables();
        Register();
        Bootstrap();
    }
    // Drops every connection of the game to the test database.
    void KillGameConnections() {
        auto killer = testsupport::Database().Connect();
        std::vector<std::string> ids;
        auto reader = killer->ExecuteQuery(
            "SELECT `ID` FROM information_schema.PROCESSLIST WHERE `DB` = ? AND `ID` <> CONNECTION_ID()",
            {testsupport::Database().Name()});
        while (reader->Read()) ids.push_back(reader->GetValueText(0));
        reader.reset();
        for (const std::string& id : ids) killer->RunScript("KILL CONNECTION " + id, "fault");
    }
};

TEST_F(LoginNumberWrite, ASignInWhoseNumberDidNotLandNeverReachesTheMenu) {
    enum class Fault { KillBeforeTheWrite, AnotherDeviceHoldsTheRow };
    struct Case {
        const char* what;
        bool returning;      // the account has its `user` row already
        Fault fault;
    };
    const Case cases[] = {
        {"new account, connection lost before the number's insert", false, Fault::KillBeforeTheWrite},
        {"returning account, connection lost before the number's update", true, Fault::KillBeforeTheWrite},
        {"returning account, the other device's move holds the row past the read wait", true,
         Fault::AnotherDeviceHoldsTheRow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tapid = FreshTapid();
        NewRun();
        if (c.returning) {
            EnterZone(tapid);
            hero1 = NewHero("守约者", 1, 1);
            Send(NotiList::CREATE_HERO, hero1);
            uid = SumSave::AccountUid();
            if (c.fault == Fault::AnotherDeviceHoldsTheRow) {
                // The game's own two-second waits, on the one connection the game shares.
                BaseProxy::SetConnectionFactory([] {
                    return db::MysqlDbAccess::Shared(testsupport::WithGameWaits(testsupport::Database().Connection()));
                });
            }
            NewRun();
        }
        screens->toasts.clear();
        bool fired = false;
        std::unique_ptr<db::MysqlDbAccess> holder;
        if (c.fault == Fault::KillBeforeTheWrite) {
            const std::string_view before = c.returning ? "UPDATE `user` SET `Cheating`" : "INSERT INTO `user`";
            db::StatementObserver::Set([&](std::string_view sql, const std::string_view*, std::size_t) {
                if (fired || !sql.starts_with(before)) return;
                fired = true;
                KillGameConnections();
            });
        } else {
            // The first device is inside a move: its single-login read holds the `user` row.
            holder = testsupport::Database().Connect();
            holder->Begin();
            const std::string number = Query("SELECT `Cheating` FROM `user` WHERE `uid` = ?", {uid}).at(0).at("Cheating");
            ASSERT_EQ(holder->ExecuteQuery(cloud::statements::kHoldLogin, {uid, number})->RecordsAffected(), 1);
            fired = true;
        }
        const auto start = std::chrono::steady_clock::now();
        const Entry entry = EnterFromScreen();
        const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("login number not stored (%s): sign-in refused after %.2f s\n", c.what, waited);
        db::StatementObserver::Set(nullptr);
        BaseProxy::SetConnectionFactory(nullptr);
        if (holder) holder->Commit();
        ASSERT_TRUE(fired);
        EXPECT_FALSE(entry.hidden) << "the sign-in screen stays";
        EXPECT_EQ(std::count(entry.sent.begin(), entry.sent.end(), NotiList::LoadMainPanelsData), 0);
        EXPECT_FALSE(SumSave::UserBase) << "no account is held without its login number";
        EXPECT_NE(std::find(screens->toasts.begin(), screens->toasts.end(), "网络链接失败"), screens->toasts.end());

        // The player taps the zone again: the number lands and the game goes on.
        NewRun();
        const Entry again = EnterFromScreen();
        EXPECT_TRUE(again.hidden);
        ASSERT_TRUE(SumSave::UserBase);
        EXPECT_NE(SumSave::Cheating, 0);
        EXPECT_EQ(Query("SELECT `Cheating` FROM `user` WHERE `uid` = ?", {SumSave::AccountUid()}).at(0).at("Cheating"),
                  std::to_string(SumSave::Cheating));
    }
}

} // namespace
