// The server drops the game's connections in the middle of its operations: before chosen
// statements and at random points (fixed seed) of a scripted player's moves between bag, worn list
// and warehouse, and before each write of a new player's creation. Afterwards, and after a restart,
// the player owns exactly the pieces they had, each once, and memory shows what the rows hold.
#include <algorithm>
#include <map>
#include <random>
#include <set>

#include "db/StatementObserver.h"
#include "game/model/HeroVO.h"
#include "game/model/ValueText.h"
#include "BagTestSupport.h"

namespace {

using namespace bagtest;

class FaultInjection : public BagTest {
protected:
    void SetUp() override {
        BagTest::SetUp();
        killer = testsupport::Database().Connect();
    }
    void TearDown() override {
        db::StatementObserver::Set(nullptr);
        BagTest::TearDown();
    }

    // Before the n-th statement from now (counting writes only when `writesOnly`), the server drops
    // every connection of the game to the test database; 0: no fault.
    void KillBefore(int n, bool writesOnly = false) {
        fired = false;
        if (n <= 0) {
            db::StatementObserver::Set(nullptr);
            return;
        }
        db::StatementObserver::Set([this, n, writesOnly, seen = 0](std::string_view sql, const std::string_view*,
                                                                    std::size_t) mutable {
            if (killing || fired) return;
            const bool write = sql.starts_with("INSERT") || sql.starts_with("UPDATE") || sql.starts_with("DELETE");
            if (writesOnly && !write) return;
            if (++seen != n) return;
            killing = true;
            KillGameConnections();
            killing = false;
            fired = true;
            ++faults;
        });
    }
    void KillGameConnections() { cloudtest::KillGameConnections(*killer); }

    using Lists = std::map<std::string, std::multiset<std::string>>;
    // The piece texts of the player's stored bag, warehouse and worn rows.
    Lists StoredLists() {
        Lists lists;
        for (const auto& [list, table] : {std::pair{"bag", "lao_bag_equip"}, {"house", "lao_house_equip"}, {"worn", "lao_hero_equip"}}) {
            auto& pieces = lists[list];
            for (const auto& row : Query(std::string("SELECT `value` FROM `") + table + "` WHERE `userid` = ?", {uid})) {
                for (const std::string& piece : model::Split(row.at("value"), ';')) {
                    if (!piece.empty()) pieces.insert(piece);
                }
            }
        }
        return lists;
    }
    // The same of the lists in memory; every record object lies in one list only.
    Lists HeldLists() {
        Lists lists;
        std::set<const Bag_Base_VO*> objects;
        const auto add = [&](const char* name, const Pieces& list) {
            auto& pieces = lists[name];
            for (const auto& p : list) {
                EXPECT_TRUE(objects.insert(p.get()).second) << p->Name << " lies in two lists";
                pieces.insert(p->GetPropertyValue());
            }
        };
        add("bag", *SumSave::CrtAllBag);
        add("house", *SumSave::CrtAllHouse);
        add("worn", SumSave::CrtAllEquip);
        return lists;
    }
    static std::multiset<std::string> All(const Lists& lists) {
        std::multiset<std::string> all;
        for (const auto& [name, pieces] : lists) all.insert(pieces.begin(), pieces.end());
        return all;
    }
    std::multiset<std::string> StoredPieces() { return All(StoredLists()); }
    std::multiset<std::string> HeldPieces() { return All(HeldLists()); }
    int Rows(const std::string& table) {
        return static_cast<int>(Query("SELECT 1 FROM `" + table + "` WHERE `userid` = ?", {uid}).size());
    }

    std::unique_ptr<db::MysqlDbAccess> killer;
    bool killing = false;
    bool fired = false;
    int faults = 0;
};

TEST_F(FaultInjection, MovesBetweenBagWornAndWarehouseLoseAndDuplicateNothing) {
    SignedInWithHero();
    for (int i = 1; i <= 6; ++i) {
        auto piece = Piece("木剑", 3);
        piece->ac = i;  // tells the pieces apart in the stored texts
        Send(NotiList::CrateEquip, piece);
    }
    const std::multiset<std::string> owned = StoredPieces();
    ASSERT_EQ(owned.size(), 8u) << "six swords and the starter kit";
    ASSERT_EQ(HeldPieces(), owned);

    const bool cluster = !testsupport::Database().Connection().nodes.empty();
    std::mt19937 rng(13);
    int moves = 0;
    int landed = 0;
    for (int i = 0; i < 90; ++i) {
        // First every statement position of the moves in turn, then random points, some moves clean.
        const int killAt = i < 30 ? i % 10 + 1 : (rng() % 4 == 0 ? 0 : static_cast<int>(rng() % 10) + 1);
        Pieces all;
        for (const Pieces* list : {&*SumSave::CrtAllBag, &*SumSave::CrtAllHouse, &SumSave::CrtAllEquip}) {
            all.insert(all.end(), list->begin(), list->end());
        }
        const auto piece = all[rng() % all.size()];
        const bool inBag = std::find(SumSave::CrtAllBag->begin(), SumSave::CrtAllBag->end(), piece) != SumSave::CrtAllBag->end();
        const bool inHouse =
            std::find(SumSave::CrtAllHouse->begin(), SumSave::CrtAllHouse->end(), piece) != SumSave::CrtAllHouse->end();
        const bool wear = rng() % 2 == 0;
        const Lists before = HeldLists();
        const std::string bagBefore = Stored("lao_bag_equip");
        KillBefore(killAt);
        SumSave::HouseIndex = 0;
        if (inBag && wear) {
            Wear(piece, hero1);
        } else if (inBag) {
            Send(NotiList::EquipWareHouse, piece);
        } else if (inHouse) {
            Send(NotiList::EquipUseHouse, piece);
        } else {
            Send(NotiList::TakeEquip, piece);
        }
        KillBefore(0);
        ++moves;
        if (!fired && Stored("lao_bag_equip") != bagBefore) ++landed;
        SCOPED_TRACE("move " + std::to_string(i) + ", fault before statement " + std::to_string(killAt));
        ASSERT_EQ(StoredPieces(), owned) << "each piece stored once";
        ASSERT_EQ(HeldLists(), StoredLists()) << "memory follows the committed rows";
        // On one server a killed connection runs nothing more; a cluster node may end it only
        // after the move's statements or its commit went through, and then the move landed whole.
        if (fired && !cluster) {
            EXPECT_EQ(HeldLists(), before) << "a cut move moved nothing";
        }
    }
    Restart();
    EXPECT_EQ(HeldPieces(), owned);
    EXPECT_EQ(HeldLists(), StoredLists());
    // How many moves reach the statement a fault waits for varies from run to run (between 7 and
    // 42 of the 90 were seen), so the floor only asks for a few.
    EXPECT_GE(faults, 5) << "moves are cut somewhere";
    EXPECT_GE(landed, 10) << "moves without a fault land";
    RecordProperty("faults", faults);
    RecordProperty("moves", moves);
    RecordProperty("pieces", static_cast<int>(owned.size()));
    std::printf("fault injection: %d moves, %d faults, %d moves landed, %zu pieces before, %zu after\n", moves,
                faults, landed, owned.size(), StoredPieces().size());
}

TEST_F(FaultInjection, ANewPlayersCreationCutBeforeEachWriteEndsWhole) {
    int interruptions = 0;
    for (int write = 1; write <= 40; ++write) {
        SCOPED_TRACE("fault before write " + std::to_string(write));
        tapid = FreshTapid();
        Bootstrap();
        EnterZone(tapid);
        uid = SumSave::AccountUid();
        KillBefore(write, true);
        Send(NotiList::CREATE_HERO, NewHero("新人", 1, 1));
        Send(NotiList::HIDE_HERO_STAGE);
        const bool cut = fired;
        KillBefore(0);
        Restart();
        if (SumSave::CrtAllHero->empty()) {
            // Nothing of the hero landed: the player creates it again.
            hero1 = NewHero("新人", 1, 1);
            Send(NotiList::CREATE_HERO, hero1);
            Send(NotiList::HIDE_HERO_STAGE);
        }
        ASSERT_EQ(SumSave::CrtAllHero->size(), 1u);
        for (const char* table : {"lao_bag_consumables", "lao_bag_equip", "lao_hero_skill", "lao_hero_equip", "lao_hero_title"}) {
            EXPECT_EQ(Rows(table), 1) << table;
        }
        // What is stored is held once, and a later piece is stored too.
        const auto pieces = StoredPieces();
        EXPECT_EQ(HeldLists(), StoredLists());
        EXPECT_LE(pieces.count(Find(*SumSave::CrtAllBag, "新手剑") ? Find(*SumSave::CrtAllBag, "新手剑")->GetPropertyValue()
                                                                  : std::string("-")),
                  1u);
        Created("木剑", 2);
        Restart();
        EXPECT_TRUE(Find(*SumSave::CrtAllBag, "木剑")) << "the list write reaches its row";
        EXPECT_EQ(HeldLists(), StoredLists());
        if (!cut) break;
        ++interruptions;
    }
    EXPECT_GE(interruptions, 5);
    std::printf("creation: cut before each of its %d writes\n", interruptions);
}

// The whole new player, kit and titles included: cut before each write of the creation, the next
// sign-in finds either no hero (the player creates it again) or the hero with its five skills, both
// kit pieces once each and both timed titles.
TEST_F(FaultInjection, ANewPlayerCutBeforeEachWriteGetsTheWholeKit) {
    struct Kit {
        int skills = 0, sword = 0, tag = 0, titles = 0;
    };
    const auto storedKit = [this] {
        Kit kit;
        for (const auto& row : Query("SELECT `value` FROM `lao_hero_skill` WHERE `userid` = ?", {uid})) {
            for (const std::string& piece : model::Split(row.at("value"), ';')) kit.skills += !piece.empty();
        }
        for (const std::string& piece : model::Split(Stored("lao_bag_equip"), ';')) {
            kit.sword += piece.starts_with("新手剑,");
            kit.tag += piece.starts_with("Tarvesh腰牌,");
        }
        kit.titles = static_cast<int>(
            Query("SELECT 1 FROM `user_title` WHERE `uid` = ? AND `show_name` IN ('Buff-回血', 'Buff-回蓝')", {uid}).size());
        return kit;
    };
    int positions = 0, emptyAfterCut = 0, piecesLost = 0, titlesLost = 0;
    for (int write = 1; write <= 60; ++write) {
        SCOPED_TRACE("fault before write " + std::to_string(write));
        tapid = FreshTapid();
        Bootstrap();
        EnterZone(tapid);
        uid = SumSave::AccountUid();
        KillBefore(write, true);
        Send(NotiList::CREATE_HERO, NewHero("新人", 1, 1));
        Send(NotiList::HIDE_HERO_STAGE);
        const bool cut = fired;
        KillBefore(0);
        if (!cut) break;
        ++positions;
        Restart();
        const Kit found = storedKit();
        if (SumSave::CrtAllHero->empty()) {
            ++emptyAfterCut;
            EXPECT_EQ(found.skills + found.sword + found.tag + found.titles, 0) << "no kit without its hero";
            Send(NotiList::CREATE_HERO, NewHero("新人", 1, 1));
            Send(NotiList::HIDE_HERO_STAGE);
        }
        const Kit kit = storedKit();
        piecesLost += (1 - std::min(kit.sword, 1)) + (1 - std::min(kit.tag, 1));
        titlesLost += 2 - std::min(kit.titles, 2);
        ASSERT_EQ(SumSave::CrtAllHero->size(), 1u);
        EXPECT_EQ(kit.skills, 5);
        EXPECT_EQ(kit.sword, 1);
        EXPECT_EQ(kit.tag, 1);
        EXPECT_EQ(kit.titles, 2);
        ASSERT_TRUE(SumSave::AllHeroSkills);
        EXPECT_EQ(SumSave::AllHeroSkills->size(), 5u);
        EXPECT_EQ(HeldLists(), StoredLists());
    }
    EXPECT_GE(positions, 9) << "the creation writes the hero, five lists, five skills, two pieces and two titles";
    std::printf("new player cut before each of %d writes: %d left no hero, %d kit pieces and %d title rows lost\n",
                positions, emptyAfterCut, piecesLost, titlesLost);
}

} // namespace
