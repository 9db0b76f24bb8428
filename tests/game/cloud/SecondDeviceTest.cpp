// A second device signs in on the same account and moves a piece while this client is inside a
// wear: either its sign-in waits until the wear is stored (and it then sees the wear), or the wear
// sees the new sign-in and writes nothing. No piece ends in two places.
#include <atomic>
#include <set>
#include <thread>

#include "db/StatementObserver.h"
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

    // Waits (without sleeping) until the other device has finished or its sign-in waits on the
    // server (a row lock).
    void UntilDoneOrWaiting() {
        auto probe = testsupport::Database().Connect();
        while (!done) {
            auto r = probe->ExecuteQuery(
                "SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE `ID` <> CONNECTION_ID() AND `INFO` LIKE "
                "'UPDATE `user` SET `Cheating`%'");
            int waiting = 0;
            while (r->Read()) waiting = r->GetInt32(0);
            if (waiting > 0) return;
        }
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
        {"before the check", "SELECT `Cheating` FROM `user` WHERE `uid` = ? LOCK IN SHARE MODE", false},
        {"between the check and the writes", "UPDATE", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SignedInWithHero();
        ASSERT_TRUE(Find(*SumSave::CrtAllBag, "新手剑"));
        const auto owned = StoredPieces();
        done = false;
        bool started = false;
        const std::string before = c.before;
        db::StatementObserver::Set([&](std::string_view sql, const std::string_view*, std::size_t) {
            if (started || !sql.starts_with(before)) return;
            started = true;
            device = std::thread([this] { OtherDevice(); });
            UntilDoneOrWaiting();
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

} // namespace
