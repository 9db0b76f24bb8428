// Soul rings in the bag and on the heroes against the test database, the formation toggle and the
// class change; the worn rings are back after a restart.
#include <memory>
#include <string>
#include <vector>

#include "db/StatementObserver.h"
#include "game/framework/HeroHooks.h"
#include "game/heroes/rules/Addition.h"
#include "game/model/Reference.h"
#include "game/model/Animal_Ring_VO.h"
#include "game/model/crtMaxHeroVO.h"
#include "CloudTestSupport.h"

namespace {

using namespace cloudtest;
using Common::SumSave;
using MVC::NotiList;

// Drives ring, formation and class messages through Send and checks each result in memory (the
// SumSave lists) and in the rows read back by Query. SetUp signs in on zone 4 and creates one
// hero, so a test starts with an account, a listed hero and a hook that counts summary calls. A
// ring begins in the bag through NewRing, where its HeroID is the account uid, and Wear moves it
// onto a hero by writing the target into the ring before sending it. Restart tests unregister,
// reset SumSave, register and sign in again with the same tapid and zone, so only stored data can
// come back.
class SoulRing : public CloudTest {
protected:
    void SetUp() override {
        CloudTest::SetUp();
        tapid = FreshTapid();
        Bootstrap();
        EnterZone(tapid, 4);
        uid = SumSave::AccountUid();
        hero = NewHero("戴环者", 1, 1);
        Send(NotiList::CREATE_HERO, hero);
        // From here the tests use the object in the game's own list rather than the one sent, so
        // edits to hero are edits to what the handlers hold.
        hero = SumSave::CrtAllHero->front();
        auto count = references;
        // Installed after sign-in and hero creation, so their calls are not counted. The lambda
        // owns a copy of the shared counter, which keeps it valid if the global hook outlives the
        // fixture.
        framework::HeroHooks::Get().zodiacReferences = [count] { ++*count; };
    }
    void TearDown() override {
        // The observer is global and may capture a test's locals by reference, so it must go
        // before the base teardown can run further statements.
        db::StatementObserver::Set(nullptr);
        CloudTest::TearDown();
    }

    // Returns the same object that was sent, so a test can read what later handlers change in it,
    // such as a reset Pos.
    std::shared_ptr<Animal_Ring_VO> NewRing(int type, int grow) {
        auto ring = std::make_shared<Animal_Ring_VO>();
        ring->HeroID = uid;
        ring->type = type;
        ring->lv = 1;
        ring->InitialGrow = grow;
        ring->Attribute = "1 2 30";
        Send(NotiList::Crate_AnimalRings_Setting, ring);
        return ring;
    }
    // The old HeroID and Pos are overwritten before the message goes out, so the handler sees only
    // the target slot and must find a previously worn ring by other means.
    void Wear(const std::shared_ptr<Animal_Ring_VO>& ring, const std::string& heroId, int pos) {
        ring->HeroID = heroId;
        ring->Pos = pos;
        Send(NotiList::On_Equip_Animal, ring);
    }
    // Ordering by id gives insertion order, which the list comparisons rely on. The table name is
    // concatenated because a placeholder can only bind values.
    std::vector<Row> Rows(const char* table) {
        return Query(std::string("SELECT * FROM `") + table + "` WHERE `useuid` = ? ORDER BY `id`", {uid});
    }
    static std::vector<std::string> Uids(const std::vector<Row>& rows) {
        std::vector<std::string> out;
        for (const auto& r : rows) out.push_back(r.at("uid"));
        return out;
    }
    // A list that was never set reads as an empty one here, so tests that care about the
    // difference assert the optional first.
    static std::vector<std::string> Uids(const std::optional<Common::SumSave::List<Animal_Ring_VO>>& rings) {
        std::vector<std::string> out;
        if (rings) for (const auto& r : *rings) out.push_back(r->uid);
        return out;
    }

    std::string tapid;
    std::string uid;
    std::shared_ptr<HeroVO> hero;
    std::shared_ptr<int> references = std::make_shared<int>(0);
};

TEST_F(SoulRing, WearingSwapsWithTheRingInTheSameSlotOfTheSameHeroOnly) {
    auto a = NewRing(2, 100);
    auto b = NewRing(3, 200);
    auto c = NewRing(5, 300);
    ASSERT_EQ(Rows("Bag_Animal_Ring").size(), 3u);

    Wear(a, hero->HeroID, 2);  // an empty slot: nothing returns
    EXPECT_EQ(Uids(Rows("Hero_Animal_Ring")), std::vector<std::string>{a->uid});
    EXPECT_EQ(Uids(Rows("Bag_Animal_Ring")), (std::vector<std::string>{b->uid, c->uid}));
    EXPECT_EQ(Rows("Hero_Animal_Ring")[0].at("HeroID"), hero->HeroID);
    EXPECT_EQ(Rows("Hero_Animal_Ring")[0].at("Pos"), "2");

    const std::string otherHero(32, 'e');
    Wear(c, otherHero, 2);  // slot 2 of another hero: a stays
    EXPECT_EQ(Uids(SumSave::CrtAllAnimalRings), (std::vector<std::string>{a->uid, c->uid}));

    Wear(b, hero->HeroID, 2);  // occupied: a goes back to the bag
    EXPECT_EQ(a->Pos, 0);
    EXPECT_EQ(a->HeroID, uid);
    EXPECT_EQ(Uids(SumSave::CrtAllAnimalRings), (std::vector<std::string>{c->uid, b->uid}));
    EXPECT_EQ(Uids(SumSave::BagAnimalRings), std::vector<std::string>{a->uid});
    EXPECT_EQ(Uids(Rows("Hero_Animal_Ring")), (std::vector<std::string>{c->uid, b->uid}));
    const auto bag = Rows("Bag_Animal_Ring");
    ASSERT_EQ(bag.size(), 1u);
    EXPECT_EQ(bag[0].at("uid"), a->uid);
    EXPECT_EQ(bag[0].at("HeroID"), uid);
    EXPECT_EQ(bag[0].at("Pos"), "0");
    // One call for each of the three wears; creating the three bag rings added none.
    EXPECT_EQ(*references, 3);
    // Each wear rebuilt the battle record.
    ASSERT_TRUE(SumSave::crtHeroMaxs);
    // Ring c hangs on an id that no created hero has, so the record still covers just the one real
    // hero.
    EXPECT_EQ(SumSave::crtHeroMaxs->size(), 1u);
}

TEST_F(SoulRing, AWornRingMovedToAnotherSlotIsWornOnce) {
    auto a = NewRing(2, 100);
    Wear(a, hero->HeroID, 1);
    // The ring is already in the worn list under this hero, so it must neither be added a second
    // time nor be sent back to the bag.
    Wear(a, hero->HeroID, 3);
    const auto worn = Rows("Hero_Animal_Ring");
    ASSERT_EQ(worn.size(), 1u);
    EXPECT_EQ(worn[0].at("Pos"), "3");
    EXPECT_EQ(SumSave::CrtAllAnimalRings->size(), 1u);
    EXPECT_TRUE(Rows("Bag_Animal_Ring").empty());
}

TEST_F(SoulRing, DeleteAndRefresh) {
    auto a = NewRing(2, 100);
    auto b = NewRing(2, 110);
    int statements = 0;
    db::StatementObserver::Set([&](std::string_view, const std::string_view*, std::size_t) { ++statements; });
    // An empty list must return before any SQL is run, even a lookup.
    Send(NotiList::Delete_AnimalRings_Setting, std::vector<std::shared_ptr<Animal_Ring_VO>>{});
    EXPECT_EQ(statements, 0);
    db::StatementObserver::Set(nullptr);

    // Refreshing a ring in the bag stores it and rebuilds nothing.
    SumSave::crtHeroMaxs.reset();
    a->OverLap = 1;
    a->Attribute = "2 1 50+3 4 10";
    Send(NotiList::Refresh_AnimalRings_Setting, a);
    EXPECT_EQ(Rows("Bag_Animal_Ring")[0].at("Attribute"), "2 1 50+3 4 10");
    EXPECT_EQ(Rows("Bag_Animal_Ring")[0].at("OverLap"), "1");
    // Cleared before the refresh, so a rebuild would have set it again.
    EXPECT_FALSE(SumSave::crtHeroMaxs);

    // The bag list itself as the body: every ring goes.
    Send(NotiList::Delete_AnimalRings_Setting, &*SumSave::BagAnimalRings);
    // The body pointed at the very list being emptied, so a handler that erased from it while
    // walking it could skip a ring or use a dead iterator.
    EXPECT_TRUE(Rows("Bag_Animal_Ring").empty());
    EXPECT_TRUE(SumSave::BagAnimalRings->empty());
    (void)b;
}

TEST_F(SoulRing, WornRingsAreBackAfterARestart) {
    auto a = NewRing(2, 100);
    auto b = NewRing(4, 5000);  // older than the maximum of the slot after its own (764)
    auto keep = NewRing(7, 50);
    Wear(a, hero->HeroID, 1);
    Wear(b, hero->HeroID, 1 + 0);  // replaces a
    // Ring a went back to the bag when b took slot 1, so this wear stores it after b; that gives
    // the order b, a, keep expected below.
    Wear(a, hero->HeroID, 2);
    Wear(keep, hero->HeroID, 3);
    b->OverLap = 1;
    Send(NotiList::Refresh_AnimalRings_Setting, b);  // worn: stored in the worn table

    Unregister();
    SumSave::ResetForTests();
    Register();
    Bootstrap();
    EnterZone(tapid, 4);
    ASSERT_TRUE(SumSave::CrtAllAnimalRings);
    // Every worn row is worn again where it was, b (age 5000 above 764) too: nothing is lost.
    EXPECT_EQ(Uids(SumSave::CrtAllAnimalRings), (std::vector<std::string>{b->uid, a->uid, keep->uid}));
    EXPECT_EQ((*SumSave::CrtAllAnimalRings)[0]->Pos, 1);
    EXPECT_EQ((*SumSave::CrtAllAnimalRings)[1]->Pos, 2);
    EXPECT_EQ((*SumSave::CrtAllAnimalRings)[2]->HeroID, hero->HeroID);
    EXPECT_EQ(Rows("Hero_Animal_Ring").size(), 3u);
    EXPECT_EQ(Query("SELECT `OverLap` FROM `Hero_Animal_Ring` WHERE `uid` = ?", {b->uid}).at(0).at("OverLap"), "1");
}

// With the summary the game installs: wearing a ring sets the soul arrow, and a restart reads the
// worn rows back into the same values.
TEST_F(SoulRing, TheSoulArrowFollowsTheWornRingsAcrossARestart) {
    // Replaces the counting hook from SetUp, so references stays at 0 in this test.
    framework::HeroHooks::Get().zodiacReferences = [] { Common::Addition::ZodiacReferences(); };
    Common::Addition::ZodiacReferences();
    EXPECT_EQ(SumSave::Reference->Damage, 10);
    EXPECT_EQ(SumSave::arrowCd, 1.0f);

    auto full = NewRing(2, 423);  // level 1 at its maximum, worn in slot 1: full
    // Set after the bag row was stored, so the wear has to write the ring's current values for the
    // totals to survive the restart.
    full->Damage = 12;
    full->OneValue = 40;
    full->TwoValue = 0;
    auto young = NewRing(6, 100);
    young->Damage = 5;
    Wear(full, hero->HeroID, 1);
    Wear(young, hero->HeroID, 2);
    EXPECT_EQ(SumSave::Reference->Damage, 10 + 12 + 5);
    EXPECT_NEAR(SumSave::arrowCd, 0.95f, 1e-6);
    ASSERT_TRUE(SumSave::ZodiacMaxPlayer);
    ASSERT_EQ(SumSave::ZodiacMaxPlayer->size(), 1u);
    EXPECT_EQ(SumSave::ZodiacMaxPlayer->front()->uid, hero->HeroID);
    // The ages of both worn rings added up: 423 + 100.
    EXPECT_EQ(SumSave::ZodiacMaxPlayer->front()->Age, 523);
    EXPECT_EQ(SumSave::ZodiacMaxPlayer->front()->HP, 60);  // 150 % of 40

    Unregister();
    SumSave::ResetForTests();
    // The reset value differs from the 1.0 that the summary gives without rings, so the 0.95 below
    // can only come from a new calculation.
    EXPECT_EQ(SumSave::arrowCd, 2.0f);
    Register();
    Bootstrap();
    EnterZone(tapid, 4);
    // The test calls no summary itself after the restart; signing in has to rebuild 10 + 12 + 5
    // from the worn rows.
    EXPECT_EQ(SumSave::Reference->Damage, 27);
    EXPECT_NEAR(SumSave::arrowCd, 0.95f, 1e-6);
    ASSERT_TRUE(SumSave::ZodiacMaxPlayer);
    ASSERT_EQ(SumSave::ZodiacMaxPlayer->size(), 1u);
    EXPECT_EQ(SumSave::ZodiacMaxPlayer->front()->Age, 523);
}

TEST_F(SoulRing, FormationToggle) {
    struct Case {
        int start;
        int after;
    };
    // Zero becomes 1 and the nonzero starts become 0. The start of 2 rules out a plain 1 - x,
    // which would give -1.
    for (const Case c : {Case{0, 1}, Case{1, 0}, Case{2, 0}}) {
        SCOPED_TRACE(c.start);
        // Changed in memory only, so the toggle must go by the object: in the last case the row
        // already holds 0 while the hero holds 2.
        hero->SelectPos = c.start;
        Send(NotiList::SelectPos, hero);
        EXPECT_EQ(hero->SelectPos, c.after);
        EXPECT_EQ(Query("SELECT `SelectPos` FROM `user_base_hero` WHERE `HeroId` = ?", {hero->HeroID}).at(0).at("SelectPos"),
                  std::to_string(c.after));
    }
}

TEST_F(SoulRing, ClassChangeStoresTheClassAndDropsTheSkillRows) {
    // The second row belongs to another hero of the same account, so a delete by account instead
    // of by hero would leave 0 rows rather than 1.
    Query("INSERT INTO `Hero_Skill` (`useuid`, `HeroUid`, `MagName`) VALUES (?, ?, '雷电术'), (?, ?, '火球术')",
          {uid, hero->HeroID, uid, std::string(32, 'f')});
    hero->Type = 3;
    Send(NotiList::Transfer, hero);
    EXPECT_EQ(Query("SELECT `Type` FROM `user_base_hero` WHERE `HeroId` = ?", {hero->HeroID}).at(0).at("Type"), "3");
    EXPECT_TRUE(Query("SELECT * FROM `Hero_Skill` WHERE `HeroUid` = ?", {hero->HeroID}).empty());
    EXPECT_EQ(Query("SELECT * FROM `Hero_Skill` WHERE `useuid` = ?", {uid}).size(), 1u);
    // The rebuild of "刷新数据" followed: the battle record is of the new class.
    ASSERT_TRUE(SumSave::crtHeroMaxs);
    ASSERT_EQ(SumSave::crtHeroMaxs->size(), 1u);
    EXPECT_EQ(SumSave::crtHeroMaxs->front()->Type, 3);
}

} // namespace
