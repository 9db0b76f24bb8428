// A write the server refuses in the middle of an operation: the player sees "网络链接失败", the
// rows written before it in the same operation are undone, and memory shows what the rows hold.
#include <any>
#include <cmath>
#include <functional>

#include "game/heroes/rules/Addition.h"
#include "BagTestSupport.h"

namespace {

using namespace bagtest;
using Common::Addition;

class FailedWrite : public BagTest {
protected:
    // Every insert and update of the table fails from now on, until Allow.
    static void Refuse(const std::string& table) {
        for (const char* when : {"INSERT", "UPDATE"}) {
            Sql("CREATE TRIGGER `test_refuse_" + std::string(when) + "` BEFORE " + when + " ON `" + table +
                "` FOR EACH ROW SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'");
        }
    }
    static void Allow() {
        for (const char* when : {"INSERT", "UPDATE"}) Sql("DROP TRIGGER `test_refuse_" + std::string(when) + "`");
    }

    // The stored rows next to the texts of the lists in memory.
    struct Lists {
        std::string bag, house, worn;
        std::string bagRow, houseRow, wornRow;
        bool operator==(const Lists&) const = default;
    };
    Lists Now() {
        return {BaseProxy::Instance_Wirte(*SumSave::CrtAllBag, 999), BaseProxy::Instance_Wirte(*SumSave::CrtAllHouse, 999),
                WornText(hero1->HeroID), Stored("lao_bag_equip"), Stored("lao_house_equip"),
                StoredWorn(hero1->HeroID)};
    }
};

TEST_F(FailedWrite, AnEquipmentMoveIsUndoneWhole) {
    struct Case {
        const char* what;
        std::function<std::shared_ptr<Bag_Base_VO>()> prepare;  // the piece to move
        const char* refused;  // the second of the two rows the move writes
        const char* notification;
    };
    const Case cases[] = {
        {"wear", [this] { auto p = Created("木剑", 3); p->HeroUid = hero1->HeroID; return p; },
         "lao_hero_equip", NotiList::OnEquip},
        {"take off", [this] { auto p = Created("木剑", 3); Wear(p, hero1); return p; },
         "lao_bag_equip", NotiList::TakeEquip},
        {"store", [this] { return Created("木剑", 3); }, "lao_house_equip", NotiList::EquipWareHouse},
        {"take out",
         [this] {
             auto p = Created("木剑", 3);
             Send(NotiList::EquipWareHouse, p);
             SumSave::HouseIndex = 0;
             return p;
         },
         "lao_bag_equip", NotiList::EquipUseHouse},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case as a new process with a new account.
        Unregister();
        SumSave::ResetForTests();
        AddLv::ResetTables();
        Register();
        SignedInWithHero();
        const auto piece = c.prepare();
        const std::string holder = piece->HeroUid;
        const Lists before = Now();
        screens->toasts.clear();
        Refuse(c.refused);
        EXPECT_NO_THROW(Send(c.notification, piece));
        Allow();
        EXPECT_EQ(screens->toasts, std::vector<std::string>{"网络链接失败"});
        const Lists after = Now();
        EXPECT_EQ(after.bag, after.bagRow);
        EXPECT_EQ(after.house, after.houseRow);
        if (after.wornRow != "(0 rows)") {
            EXPECT_EQ(after.worn, after.wornRow);
        }
        EXPECT_EQ(after, before);
        if (c.notification != NotiList::OnEquip) {
            EXPECT_EQ(piece->HeroUid, holder);
        }

        // The same move goes through once the server takes it.
        screens->toasts.clear();
        Send(c.notification, piece);
        EXPECT_TRUE(screens->toasts.empty());
        EXPECT_NE(Now(), before);
    }
}

TEST_F(FailedWrite, AConsumablesMergeIsUndoneWithItsLedgerLine) {
    SignedInWithHero();
    Query("UPDATE `lao_bag_consumables` SET `value` = 'A,Consume,7,1;' WHERE `userid` = ?", {uid});
    Send(NotiList::RefreshConsumables);
    const auto ledger = [&] { return Query("SELECT `id` FROM `loglist` WHERE `uid` = ?", {uid}).size(); };
    const std::size_t lines = ledger();
    Addition::DropBag("A", 5, 2, 1);
    screens->toasts.clear();
    Refuse("loglist");
    EXPECT_NO_THROW(Send(NotiList::RefreshConsumables));
    Allow();
    EXPECT_EQ(screens->toasts, std::vector<std::string>{"网络链接失败"});
    EXPECT_EQ(Stored("lao_bag_consumables"), "A,Consume,7,1;");  // the list row went back with the line
    EXPECT_EQ(BaseProxy::Instance_Wirte(*SumSave::CrtAllConsumables, 999), "A,Consume,7,1;");
    EXPECT_EQ(ledger(), lines);
    Send(NotiList::RefreshConsumables);
    EXPECT_EQ(Stored("lao_bag_consumables"), "A,Consume,12,1;");
    EXPECT_EQ(ledger(), lines + 1);
}

TEST_F(FailedWrite, ACurrencyChangeIsUndoneWithItsLedgerAndJournal) {
    struct Case {
        const char* what;
        const char* notification;
        std::any body;
        const char* refused;  // the last row the change writes
    };
    const Case cases[] = {
        {"gold", NotiList::Add_Money, 500, "loglist"},
        {"yuanbao", NotiList::SubtractDiamonds, std::string("3+商店"), "user_base"},
        {"silver", NotiList::silverCoin, std::string("7"), "user_base"},
    };
    SignedInWithHero();
    SumSave::UserBase->VIPDiamonds = 10;
    Query("UPDATE `User_Base` SET `VIPDiamonds` = 10 WHERE `uid` = ?", {uid});
    // Every row the three changes write, with what memory says of the player's purse.
    const auto now = [&] {
        std::vector<std::string> rows;
        for (const char* table : {"loglist", "journal", "sumjournal", "silvercoinstatistics"}) {
            rows.push_back(std::to_string(
                Query(std::string("SELECT * FROM `") + table + "` WHERE `uid` = ?", {uid}).size()));
        }
        for (const auto& row : Query("SELECT * FROM `sumjournal` WHERE `uid` = ?", {uid})) rows.push_back(row.at("balance"));
        const auto base = Query("SELECT `Money`, `VIPDiamonds`, `Silver` FROM `User_Base` WHERE `uid` = ?", {uid});
        rows.push_back(base.at(0).at("Money") + "/" + std::to_string(SumSave::UserBase->Money));
        rows.push_back(base.at(0).at("VIPDiamonds") + "/" + std::to_string(std::lround(SumSave::UserBase->VIPDiamonds)));
        rows.push_back(base.at(0).at("Silver") + "/" + std::to_string(SumSave::UserBase->Silver));
        return rows;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto before = now();
        screens->toasts.clear();
        Refuse(c.refused);
        EXPECT_NO_THROW(Send(c.notification, c.body));
        Allow();
        EXPECT_EQ(screens->toasts, std::vector<std::string>{"网络链接失败"});
        EXPECT_EQ(now(), before);
        Send(c.notification, c.body);
        EXPECT_NE(now(), before);
    }
}

} // namespace
