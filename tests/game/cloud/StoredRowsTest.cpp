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

} // namespace
