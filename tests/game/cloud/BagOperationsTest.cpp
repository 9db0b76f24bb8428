// Wearing, taking off, selling and locking equipment against the real server: every change is in
// the stored list rows at once, and a restart reads them back as they were.
#include "db/StatementObserver.h"
#include "game/heroes/rules/HeroStagesRules.h"
#include "BagTestSupport.h"

namespace {

using namespace bagtest;

TEST_F(BagTest, TheStarterKitIsInTheBagAndItsRowAfterTheEntry) {
    SignedInWithHero();
    ASSERT_TRUE(SumSave::CrtAllBag);
    EXPECT_EQ(Names(*SumSave::CrtAllBag), (std::vector<std::string>{"新手剑", "Tarvesh腰牌"}));
    EXPECT_EQ(Find(*SumSave::CrtAllBag, "新手剑")->StdMode, "Weapon");
    // Instance_Wirte turns the list in memory into its stored text, so equality means that the row
    // and the memory agree in content and order.
    EXPECT_EQ(Stored("lao_bag_equip"), BaseProxy::Instance_Wirte(*SumSave::CrtAllBag, 999));
}

TEST_F(BagTest, EachHeroWearsItsOwnWeaponAndOnlyItsOwnIsDisplaced) {
    SignedInWithHero();
    auto hero2 = SecondHero();
    auto sword = Find(*SumSave::CrtAllBag, "新手剑");
    auto wood = Created("木剑");
    auto bronze = Created("青铜剑");

    // Wear puts the hero's id into the piece before sending OnEquip; that id is how the handler
    // knows the wearer and which weapons compete for the place.
    Wear(sword, hero1);
    Wear(wood, hero2);
    // Two heroes, one weapon each: wearing the second weapon displaced nothing.
    EXPECT_EQ(Where(SumSave::CrtAllEquip),
              (std::vector<std::string>{"新手剑@" + hero1->HeroID, "木剑@" + hero2->HeroID}));

    Wear(bronze, hero1);
    // The order shows the steps: the old sword leaves the worn list and the new one is appended,
    // so the second hero's weapon moves to the front. The displaced sword goes to the end of the
    // bag and is owned by the account again.
    EXPECT_EQ(Where(SumSave::CrtAllEquip),
              (std::vector<std::string>{"木剑@" + hero2->HeroID, "青铜剑@" + hero1->HeroID}));
    EXPECT_EQ(Where(*SumSave::CrtAllBag), (std::vector<std::string>{"Tarvesh腰牌@" + uid, "新手剑@" + uid}));
    EXPECT_EQ(StoredWorn(hero1->HeroID), WornText(hero1->HeroID));
    EXPECT_EQ(StoredWorn(hero2->HeroID), WornText(hero2->HeroID));
    // Guards the comparison above, which would also hold if the row and the worn list were both
    // empty.
    EXPECT_NE(StoredWorn(hero2->HeroID), "");
    EXPECT_EQ(Stored("lao_bag_equip"), BaseProxy::Instance_Wirte(*SumSave::CrtAllBag, 999));
}

// Only the worn row whose text changes is written: the other hero's row already holds its list.
TEST_F(BagTest, WearingWritesOnlyTheWornRowThatChanges) {
    SignedInWithHero();
    auto hero2 = SecondHero();
    // Both heroes are dressed before the observer is set, so these writes are not recorded and
    // both rows already hold text when the third weapon arrives.
    Wear(Created("木剑"), hero2);
    Wear(Find(*SumSave::CrtAllBag, "新手剑"), hero1);
    std::vector<std::string> wornWrites;
    // The callback holds wornWrites by reference, so it has to be removed before the vector goes
    // out of scope.
    db::StatementObserver::Set([&](std::string_view sql, const std::string_view* values, std::size_t count) {
        if (sql.find("lao_hero_equip") == std::string_view::npos || sql.rfind("SELECT", 0) == 0) return;
        // The hero id is taken from the last bound value of the write. It is copied into a string,
        // because the view need not stay valid after the callback returns.
        wornWrites.push_back(count > 0 ? std::string(values[count - 1]) : std::string());
    });
    Wear(Created("青铜剑"), hero1);
    db::StatementObserver::Set(nullptr);
    // One entry rules out both a needless write for the second hero and a repeated write for the
    // first.
    EXPECT_EQ(wornWrites, std::vector<std::string>{hero1->HeroID});
    EXPECT_EQ(StoredWorn(hero1->HeroID), WornText(hero1->HeroID));
    EXPECT_EQ(StoredWorn(hero2->HeroID), WornText(hero2->HeroID));
}

TEST_F(BagTest, RingsHaveTwoPlacesPerHero) {
    SignedInWithHero();
    auto hero2 = SecondHero();
    auto a = Created("古铜戒指");
    auto b = Created("六角戒指");
    auto c = Created("蓝色水晶戒指");
    auto other = Created("古铜戒指");
    // The other hero's ring goes on first and is therefore the oldest in the worn list. Displacing
    // the oldest ring without looking at the wearer would take this one and fail below.
    Wear(other, hero2);
    Wear(a, hero1);
    Wear(b, hero1);
    EXPECT_EQ(SumSave::CrtAllEquip.size(), 3u);  // a second ring displaces nothing
    Wear(c, hero1);
    // The first ring of this hero leaves; the other hero's ring stays.
    EXPECT_EQ(Where(SumSave::CrtAllEquip),
              (std::vector<std::string>{"古铜戒指@" + hero2->HeroID, "六角戒指@" + hero1->HeroID,
                                        "蓝色水晶戒指@" + hero1->HeroID}));
    // The search compares shared pointers, so the bag must hold the very object that was worn, not
    // a copy with the same values.
    EXPECT_NE(std::find(SumSave::CrtAllBag->begin(), SumSave::CrtAllBag->end(), a), SumSave::CrtAllBag->end());
    EXPECT_EQ(a->HeroUid, uid);
}

TEST_F(BagTest, TakingOffPutsThePieceBackInTheBag) {
    SignedInWithHero();
    auto sword = Find(*SumSave::CrtAllBag, "新手剑");
    Wear(sword, hero1);
    ASSERT_EQ(SumSave::CrtAllEquip.size(), 1u);
    Send(NotiList::TakeEquip, sword);
    EXPECT_TRUE(SumSave::CrtAllEquip.empty());
    EXPECT_EQ(sword->HeroUid, uid);
    EXPECT_EQ(SumSave::CrtAllBag->back(), sword);
    // The row stays and its text becomes empty. StoredWorn would answer "(0 rows)" if the row had
    // been deleted.
    EXPECT_EQ(StoredWorn(hero1->HeroID), "");
    EXPECT_EQ(Stored("lao_bag_equip"), BaseProxy::Instance_Wirte(*SumSave::CrtAllBag, 999));
}

TEST_F(BagTest, TheLockSwitchesAndIsStoredInTheListThePieceLiesIn) {
    SignedInWithHero();
    auto sword = Find(*SumSave::CrtAllBag, "新手剑");
    // Only a value of exactly 1 unlocks. Of the others, 0, 99 and 100 all become 1, so an unusual
    // stored value ends up as a normal lock.
    const std::pair<int, int> cases[] = {{0, 1}, {1, 0}, {99, 1}, {100, 1}};
    for (const auto& [from, to] : cases) {
        SCOPED_TRACE(from);
        sword->overLap = from;
        Send(NotiList::Lock_On, sword);
        EXPECT_EQ(sword->overLap, to);
        EXPECT_EQ(Stored("lao_bag_equip"), BaseProxy::Instance_Wirte(*SumSave::CrtAllBag, 999));
    }
    // The last case left the lock at 1, so the switch on the worn piece has to bring it to 0. The
    // piece now lies in the worn list, and the change must reach that hero's row instead of the
    // bag's.
    Wear(sword, hero1);
    Send(NotiList::Lock_On, sword);
    EXPECT_EQ(sword->overLap, 0);
    EXPECT_EQ(StoredWorn(hero1->HeroID), WornText(hero1->HeroID));
    // The stored record starts with the name and the quality, here 7, which shows that the row
    // really contains the sword.
    EXPECT_NE(StoredWorn(hero1->HeroID).find("新手剑,7,"), std::string::npos);
}

TEST_F(BagTest, SellingRemovesFromTheBagAndTheTopQualityEarnsExploits) {
    SignedInWithHero();
    auto sword = Find(*SumSave::CrtAllBag, "新手剑");  // quality 7, shape 0
    ASSERT_EQ(sword->quality, 7);
    // Read before the sale, so the check is on the gain of 5 and does not depend on what a new
    // account starts with.
    const int exploits = SumSave::UserBase->MilitaryExploits;
    Send(NotiList::Sale_Only_Equip, sword);
    EXPECT_EQ(SumSave::UserBase->MilitaryExploits, exploits + 5);
    EXPECT_EQ(Names(*SumSave::CrtAllBag), (std::vector<std::string>{"Tarvesh腰牌"}));
    EXPECT_EQ(Stored("lao_bag_equip"), BaseProxy::Instance_Wirte(*SumSave::CrtAllBag, 999));

    auto a = Created("木剑");
    auto b = Created("青铜剑");
    Send(NotiList::Sale_Equips, Pieces{a, b, Find(*SumSave::CrtAllBag, "Tarvesh腰牌")});
    EXPECT_TRUE(SumSave::CrtAllBag->empty());
    // Selling the last pieces leaves a row with empty text; a missing row would read as "(no
    // row)".
    EXPECT_EQ(Stored("lao_bag_equip"), "");
}

TEST_F(BagTest, SellingOneConsumableRemovesTheWholeStack) {
    SignedInWithHero();
    Query("UPDATE `lao_bag_consumables` SET `value` = 'A,Consume,7,1;B,Mineral,2,1;' WHERE `userid` = ?", {uid});
    // The row was changed behind the client's back, so the refresh has to load it before the stack
    // can be taken from the list in memory.
    Send(NotiList::RefreshConsumables);
    auto a = (*SumSave::CrtAllConsumables)[0];
    Send(NotiList::SaleOnlyConsume, a);
    // The message carries one entry, and all 7 of A go with it; the 2 of B are untouched.
    EXPECT_EQ(Stored("lao_bag_consumables"), "B,Mineral,2,1;");
}

TEST_F(BagTest, CreatedPiecesAreCompletedAndStoredInOneWrite) {
    SignedInWithHero();
    Send(NotiList::CrateEquips, Pieces{Piece("木剑", 3), Piece("古铜戒指")});
    const auto& bag = *SumSave::CrtAllBag;
    // The two starter pieces come first, so the new ones are at 2 and 3. The size is asserted
    // because those indexes are read next.
    ASSERT_EQ(bag.size(), 4u);
    // Piece sets just name, quality and owner; the kind is filled in from the catalogue while the
    // piece is created.
    EXPECT_EQ(bag[2]->StdMode, "Weapon");
    EXPECT_EQ(bag[3]->StdMode, "Ring");
    EXPECT_EQ(Stored("lao_bag_equip"), BaseProxy::Instance_Wirte(bag, 999));
}

TEST_F(BagTest, AfterARestartTheBagAndTheWornPiecesAreAsTheyWere) {
    SignedInWithHero();
    auto hero2 = SecondHero();
    auto sword = Find(*SumSave::CrtAllBag, "新手剑");
    auto wood = Created("木剑", 2);
    auto ring = Created("古铜戒指");
    Wear(sword, hero1);
    Wear(wood, hero2);
    Wear(ring, hero2);
    // One lock is set on a worn piece and one on a bag piece, so the restart has to bring the flag
    // back from both kinds of row.
    Send(NotiList::Lock_On, ring);
    auto spare = Created("青铜剑");
    Send(NotiList::Lock_On, spare);
    const auto bagBefore = Where(*SumSave::CrtAllBag);
    // Text and holders are saved now because the restart resets the lists. The old pointers no
    // longer belong to the new lists, so pieces are looked up by name afterwards.
    const std::string bagText = BaseProxy::Instance_Wirte(*SumSave::CrtAllBag, 999);

    Restart();
    ASSERT_TRUE(SumSave::CrtAllBag);
    EXPECT_EQ(Where(*SumSave::CrtAllBag), bagBefore);
    EXPECT_EQ(BaseProxy::Instance_Wirte(*SumSave::CrtAllBag, 999), bagText);
    EXPECT_EQ(Find(*SumSave::CrtAllBag, "青铜剑")->overLap, 1);
    // Each worn piece comes back on its own hero, with its values.
    auto worn = Where(SumSave::CrtAllEquip);
    // Worn pieces are stored in one row per hero, so their order after reading may differ from the
    // order of wearing; both sides are sorted to compare content alone.
    std::sort(worn.begin(), worn.end());
    std::vector<std::string> expected{"新手剑@" + hero1->HeroID, "木剑@" + hero2->HeroID, "古铜戒指@" + hero2->HeroID};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(worn, expected);
    EXPECT_EQ(Find(SumSave::CrtAllEquip, "古铜戒指")->overLap, 1);
    EXPECT_EQ(Find(SumSave::CrtAllEquip, "木剑")->quality, 2);
    EXPECT_EQ(Find(SumSave::CrtAllEquip, "新手剑")->StdMode, "Weapon");

    // Taking off everything of one hero leaves that hero's row empty; the next read agrees.
    Send(NotiList::TakeEquip, Find(SumSave::CrtAllEquip, "新手剑"));
    // A second restart proves the removal from the rows, not from memory: two worn pieces remain
    // and the sword is read back from the bag.
    Restart();
    EXPECT_EQ(Names(SumSave::CrtAllEquip).size(), 2u);
    EXPECT_FALSE(Find(SumSave::CrtAllEquip, "新手剑"));
    EXPECT_TRUE(Find(*SumSave::CrtAllBag, "新手剑"));
}

TEST_F(BagTest, NamesThatWouldBreakAListTextAreRefusedAtHeroCreation) {
    // In the stored lists a comma separates fields and a semicolon ends a record, so a name with
    // either would split its own record. The single characters show that the position in the name
    // does not matter.
    for (const char* name : {"甲,乙", "甲;乙", ";", ","}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(heroes::rules::HeroStagesRules::NameError(name, {}), std::optional<std::string>("角色名称不能有非法字符!"));
    }
    // A name without these characters yields no error, so the refusals above come from the
    // separators and not from the Chinese text.
    EXPECT_FALSE(heroes::rules::HeroStagesRules::NameError("甲乙", {}).has_value());
}

} // namespace
