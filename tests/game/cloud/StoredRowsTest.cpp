// Rows as a damaged or far-played account may hold them: pieces that do not read, stacks at the
// largest count, strengthening levels far past the smithy's. None of them is lost, wraps or makes
// the game loop to the stored number.
#include <chrono>
#include <climits>

#include "game/heroes/rules/Addition.h"
#include "game/model/crtMaxHeroVO.h"
#include "BagTestSupport.h"

namespace {

using namespace bagtest;
using Common::Addition;

class StoredRows : public BagTest {};

TEST_F(StoredRows, PiecesThatDoNotReadGoBackUntouchedWithEveryWrite) {
    SignedInWithHero();
    // Number parts that are no numbers.
    const std::string badPieces = "木剑,x,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1;长剑,1,1,1e99;";
    struct Case {
        const char* table;
        std::string bad;
        std::function<void()> write;  // a change that rewrites the list
    };
    const Case cases[] = {
        {"lao_bag_equip", badPieces, [this] { Created("木剑", 2); }},
        {"lao_house_equip", badPieces, [this] {
             SumSave::HouseIndex = 0;
             Send(NotiList::EquipWareHouse, Created("木剑", 2));
         }},
        {"lao_hero_equip", badPieces, [this] { Wear(Created("木剑", 2), hero1); }},
        {"lao_bag_consumables", "A,Consume,x,1;B,Consume,1,1e99;", [this] {
             Addition::DropBag("A", 5, 2, 1);
             Send(NotiList::RefreshConsumables);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        const std::string& bad = c.bad;
        Query(std::string("UPDATE `") + c.table + "` SET `value` = CONCAT(`value`, ?) WHERE `userid` = ?", {bad, uid});
        Restart();
        c.write();
        const std::string stored = Stored(c.table);
        EXPECT_NE(stored.find(bad), std::string::npos) << stored;
        EXPECT_EQ(stored.find(bad), stored.rfind(bad)) << "kept once";
        Restart();
        c.write();
        EXPECT_EQ(Stored(c.table).find(bad), Stored(c.table).rfind(bad));
        EXPECT_NE(Stored(c.table).find(bad), std::string::npos);
    }
}

TEST_F(StoredRows, AStackAtTheLargestCountStaysThere) {
    SignedInWithHero();
    Query("UPDATE `lao_bag_consumables` SET `value` = 'A,Consume,2147483647,1;' WHERE `userid` = ?", {uid});
    Addition::DropBag("A", 1, 2, 1);
    Send(NotiList::RefreshConsumables);
    EXPECT_EQ(Stored("lao_bag_consumables"), "A,Consume,2147483647,1;");
    Addition::DropBag("A", INT_MAX, 2, 1);
    Send(NotiList::RefreshConsumables);
    EXPECT_EQ(Stored("lao_bag_consumables"), "A,Consume,2147483647,1;");
}

TEST_F(StoredRows, AHugeStrengtheningLevelSignsInAtOnce) {
    SignedInWithHero();
    auto worn = Created("木剑", 3);
    Wear(worn, hero1);
    for (const int level : {100000, INT_MAX}) {
        SCOPED_TRACE(level);
        worn = SumSave::CrtAllEquip.front();
        worn->strengthenLv = level;
        Send(NotiList::RefreshEquip, worn);
        const auto start = std::chrono::steady_clock::now();
        Restart();
        const auto took = std::chrono::steady_clock::now() - start;
        EXPECT_LT(took, std::chrono::seconds(5));
        ASSERT_FALSE(SumSave::CrtAllEquip.empty());
        EXPECT_EQ(SumSave::CrtAllEquip.front()->strengthenLv, level);
        ASSERT_TRUE(SumSave::crtHeroMaxs && !SumSave::crtHeroMaxs->empty());
        EXPECT_GT(SumSave::crtHeroMaxs->front()->Damage, 0) << "the bonus holds at the largest value, never wraps";
    }
}

// A field that does not read never locks the player out: each text column of the player's rows,
// planted with a text that is no number, no list and no date, still lets the next sign-in reach the
// menu, and the sign-in leaves the planted text as it was stored.
TEST_F(StoredRows, AMalformedFieldOfAnyPlayerRowStillSignsIn) {
    SignedInWithHero();
    Send(NotiList::MySql_Open);
    const std::string bad = "x,;|;;x";
    struct Column {
        std::string table, column, key;
    };
    std::vector<Column> columns;
    for (const auto& row : Query(
             "SELECT c.`TABLE_NAME` AS t, c.`COLUMN_NAME` AS c, k.`COLUMN_NAME` AS k FROM information_schema.COLUMNS c "
             "JOIN information_schema.COLUMNS k ON k.`TABLE_SCHEMA` = c.`TABLE_SCHEMA` AND k.`TABLE_NAME` = c.`TABLE_NAME` "
             "AND k.`COLUMN_NAME` IN ('uid', 'userid', 'useruid', 'user_uid', 'useuid') "
             "WHERE c.`TABLE_SCHEMA` = DATABASE() AND c.`DATA_TYPE` IN ('varchar', 'text', 'mediumtext', 'longtext') "
             "AND c.`COLUMN_NAME` NOT IN ('uid', 'userid', 'useruid', 'user_uid', 'useuid', 'heroid', 'HeroID', 'HeroUid', "
             "'pet_uid', 'Tapid', 'Uid') ORDER BY t, c")) {
        if (Query("SELECT 1 FROM `" + row.at("t") + "` WHERE `" + row.at("k") + "` = ?", {uid}).empty()) continue;
        columns.push_back({row.at("t"), row.at("c"), row.at("k")});
    }
    ASSERT_GE(columns.size(), 20u) << "the player's rows after a sign-in and a hero";
    int locked = 0;
    for (const Column& c : columns) {
        SCOPED_TRACE(c.table + "." + c.column);
        const auto before = Query("SELECT `" + c.column + "` AS v FROM `" + c.table + "` WHERE `" + c.key + "` = ?", {uid});
        Query("UPDATE `" + c.table + "` SET `" + c.column + "` = ? WHERE `" + c.key + "` = ?", {bad, uid});
        bool in = false;
        try {
            Restart();
            Send(NotiList::MySql_Open);
            in = SumSave::UserBase && SumSave::crtHero;
        } catch (const std::exception& e) {
            ADD_FAILURE() << "the sign-in stopped: " << e.what();
        }
        locked += in ? 0 : 1;
        EXPECT_TRUE(in);
        for (const auto& row : Query("SELECT `" + c.column + "` AS v FROM `" + c.table + "` WHERE `" + c.key + "` = ?", {uid})) {
            // A list keeps what did not read ("x,"), whatever else it normalises.
            EXPECT_NE(row.at("v").find("x,;"), std::string::npos) << "kept as stored: " << row.at("v");
        }
        for (const auto& row : before) {
            Query("UPDATE `" + c.table + "` SET `" + c.column + "` = ? WHERE `" + c.key + "` = ?", {row.at("v"), uid});
        }
    }
    std::printf("malformed fields: %zu text columns of the player's rows planted, %d locked the player out\n",
                columns.size(), locked);
}

} // namespace
