/*
 * Checks the loot and map rules of CrateStditems: drops per kill, sweeps, map entry, item kinds
 * and achievement counts. The rules read and write the shared SumSave state, so the fixture resets
 * it around each test and the tests fill in just the records they need. Random draws come from a
 * script, which fixes the order of the rolls: a sweep rolls for skills, then the soul-age
 * material, then each kill. Item kinds are also cached outside SumSave, which is why those tests
 * use names of their own.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Guid.h"
#include "engine/ProcessState.h"
#include "engine/Random.h"
#include "game/heroes/rules/CrateStditems.h"
#include "game/model/Bag_Consumables_VO.h"
#include "game/model/HeroVO.h"
#include "game/model/HideMapSettingVO.h"
#include "game/model/SkillVO.h"
#include "game/model/StditemsVO.h"
#include "game/model/SumSave.h"
#include "game/model/TitleVO.h"
#include "game/model/User_Achieve_VO.h"
#include "game/model/db_map_lists.h"
#include "game/model/user_map_setting_state_vo.h"

using Common::CrateStditems;
using Common::SumSave;

namespace {

// Gives each test empty shared state and a scripted random source, plus helpers that build the
// records the drop rules read.
class MapDrops : public ::testing::Test {
protected:
    void SetUp() override {
        SumSave::ResetForTests();
        script_ = std::make_shared<engine::ScriptedRandomSource>();
        // The source is global, so the rules under test draw from this script without being handed
        // it.
        engine::Random::SetSource(script_);
    }
    void TearDown() override {
        // Takes the script out again, so that later tests in the process do not draw from it.
        engine::Random::SetSource(nullptr);
        SumSave::ResetForTests();
    }
    // Appends to what is already scripted, so several calls in one test form one sequence.
    void Script(const std::vector<int>& draws) {
        for (const int d : draws) script_->Ints({d});
    }
    static void Floor(int pos) {
        SumSave::CrtHideMapSetting = std::make_shared<HideMapSettingVO>();
        SumSave::CrtHideMapSetting->pos = pos;
    }
    // Lists name and amount in stack order, so a comparison also fails when a new stack lands in
    // the wrong place.
    static std::vector<std::pair<std::string, int>> Pending() {
        std::vector<std::pair<std::string, int>> stacks;
        for (const auto& stack : SumSave::UserConsumables) stacks.emplace_back(stack->name, stack->number);
        return stacks;
    }
    // Each skill starts with 5 experience, so a gain of 3 shows as 8 and no gain as 5.
    static std::shared_ptr<SkillVO> Skill(int isselet, int expLv) {
        auto skill = std::make_shared<SkillVO>();
        skill->isselet = isselet;
        skill->expLv = expLv;
        skill->exp = 5;
        if (!SumSave::AllHeroSkills) SumSave::AllHeroSkills.emplace();
        SumSave::AllHeroSkills->push_back(skill);
        return skill;
    }
    // Pushes without merging, which lets a test set up two stacks of one name.
    static void Pend(const std::string& name, int number) {
        auto stack = std::make_shared<Bag_Consumables_VO>();
        stack->name = name;
        stack->number = number;
        SumSave::UserConsumables.push_back(stack);
    }

    std::shared_ptr<engine::ScriptedRandomSource> script_;
};

using Stacks = std::vector<std::pair<std::string, int>>;

// ---- soul-age tiers -----------------------------------------------------------------------------

TEST(SoulAgeTier, OneTierPerPowerOfTen) {
    // Each upper bound belongs to the lower tier: 1000 is tier 1 and 1001 is tier 2. INT_MAX
    // checks that the comparison with growing powers of ten holds up at the end of the int range.
    const std::vector<std::pair<int, int>> cases{
        {-5, 0}, {0, 0}, {100, 0},                       // up to 100: tier 0
        {101, 1}, {423, 1}, {764, 1}, {1000, 1},         // up to 10^3
        {1001, 2}, {1760, 2}, {5000, 2}, {10000, 2},     // up to 10^4
        {10001, 3}, {12000, 3}, {99999, 3}, {100000, 3},
        {100001, 4}, {1000000, 4},
        {1000001, 5}, {INT_MAX, 5}};                     // capped at 5
    for (const auto& [age, tier] : cases) EXPECT_EQ(CrateStditems::ZodiacAgeType(age), tier) << "age " << age;
}

// ---- one kill's material ------------------------------------------------------------------------

struct KillCase {
    int floor;
    // The first draw decides whether anything drops, the second picks the material. A miss lists
    // one draw, because the second is not taken then.
    std::vector<int> draws;
    Stacks pending;
};

// MapDrops is a plain fixture, so the parameter interface is mixed in to run it with a table of
// cases.
class KillDrop : public MapDrops, public ::testing::WithParamInterface<KillCase> {};

TEST_P(KillDrop, ChanceOfTheFloorThenTheMaterial) {
    Floor(GetParam().floor);
    Script(GetParam().draws);
    CrateStditems::Drop();
    // A leftover draw would mean that the rule rolled fewer times than the case describes.
    EXPECT_TRUE(script_->Exhausted());
    EXPECT_EQ(Pending(), GetParam().pending);
    for (const auto& stack : SumSave::UserConsumables) {
        EXPECT_EQ(stack->stdMode, "Material");
        EXPECT_EQ(stack->antoUse, 1);
        // The list was empty before the drop, so these stacks are new and each must have received
        // an id.
        EXPECT_TRUE(engine::Guid::IsGuidText(stack->uid));
    }
}

// Chances by floor 1..8: 10, 12, 15, 18, 24, 28, 32, 40 in 100 (a drop when d is below it);
// then e: 0..19 书页, 20..39 兽皮, 40..59 银矿, 60..99 黑铁矿石.
INSTANTIATE_TEST_SUITE_P(
    Floors, KillDrop,
    ::testing::Values(KillCase{1, {9, 0}, {{"书页", 1}}}, KillCase{1, {10}, {}},
                      KillCase{2, {11, 0}, {{"书页", 1}}}, KillCase{2, {12}, {}},
                      KillCase{3, {14, 0}, {{"书页", 1}}}, KillCase{3, {15}, {}},
                      KillCase{4, {17, 0}, {{"书页", 1}}}, KillCase{4, {18}, {}},
                      KillCase{5, {23, 0}, {{"书页", 1}}}, KillCase{5, {24}, {}},
                      KillCase{6, {27, 0}, {{"书页", 1}}}, KillCase{6, {28}, {}},
                      KillCase{7, {31, 0}, {{"书页", 1}}}, KillCase{7, {32}, {}},
                      KillCase{8, {39, 19}, {{"书页", 1}}}, KillCase{8, {40}, {}},
                      KillCase{8, {0, 20}, {{"兽皮", 1}}}, KillCase{8, {0, 39}, {{"兽皮", 1}}},
                      KillCase{8, {0, 40}, {{"银矿", 1}}}, KillCase{8, {0, 59}, {{"银矿", 1}}},
                      KillCase{8, {0, 60}, {{"黑铁矿石", 1}}}, KillCase{8, {0, 99}, {{"黑铁矿石", 1}}},
                      // A floor outside 1..8 counts as the nearest floor: 0 as floor 1 (10 in
                      // 100), 12 as floor 8 (40 in 100).
                      KillCase{0, {9, 0}, {{"书页", 1}}}, KillCase{0, {10}, {}},
                      KillCase{12, {39, 0}, {{"书页", 1}}}, KillCase{12, {40}, {}}));

TEST_F(MapDrops, KillMaterialsJoinThePendingStacksOfTheirName) {
    Floor(8);
    Pend("兽皮", 4);
    Pend("兽皮", -1);  // every stack of the name gains, no new one is added
    // The pairs are one kill each: 0 and 25 give 兽皮, then 0 and 0 give 书页 twice. The 兽皮 stacks go
    // from 4 to 5 and from -1 to 0, and the one at 0 stays in the list.
    Script({0, 25, 0, 0, 0, 0});
    CrateStditems::Drop();
    CrateStditems::Drop();
    CrateStditems::Drop();
    EXPECT_EQ(Pending(), (Stacks{{"兽皮", 5}, {"兽皮", 0}, {"书页", 2}}));
}

TEST_F(MapDrops, NoHiddenRealmRecordCountsAsFloorOne) {
    // Floor 1 drops below 10: the 9 passes and 99 picks 黑铁矿石, while the 10 of the second kill
    // misses and takes no further draw.
    Script({9, 99, 10});
    CrateStditems::Drop();
    CrateStditems::Drop();
    EXPECT_EQ(Pending(), (Stacks{{"黑铁矿石", 1}}));
}

// ---- the sweep ----------------------------------------------------------------------------------

TEST_F(MapDrops, ASweepBelowFiftyKillsOnlyRollsKillMaterials) {
    // 49 kills give boss = 49 / 50 = 0: no skill experience, no soul-age material, 49 kill rolls.
    Floor(8);
    // A skill at level 0 would gain without a draw, so its unchanged 5 shows that a boss count of
    // 0 gives nothing.
    const auto skill = Skill(1, 0);
    // The first kill drops: 39 is below floor 8's 40, and 60 picks 黑铁矿石. The loop adds the 48
    // kills that miss.
    Script({39, 60});
    for (int i = 1; i < 49; ++i) Script({40});
    CrateStditems::Obtain_Crate(49, 49 / 50);
    EXPECT_TRUE(script_->Exhausted());
    EXPECT_EQ(skill->exp, 5);
    EXPECT_EQ(Pending(), (Stacks{{"黑铁矿石", 1}}));
}

struct SkillCase {
    int isselet;
    int expLv;
    std::vector<int> draws;
    int exp;  // from 5, with boss 3
};

// Runs one skill at a time through a sweep with no kills, so the only other draws are those of the
// material.
class SweepSkill : public MapDrops, public ::testing::WithParamInterface<SkillCase> {};

TEST_P(SweepSkill, BattleSkillsGainTheBossCount) {
    Floor(1);
    const auto skill = Skill(GetParam().isselet, GetParam().expLv);
    // Skill draws must be scripted before the material's, because the sweep takes them in that
    // order.
    Script(GetParam().draws);
    Script({0, 20});  // floor 1: the material always comes (d < 110), 20 keeps it 魂料
    CrateStditems::Obtain_Crate(0, 3);
    EXPECT_TRUE(script_->Exhausted());
    // A gain adds the whole boss count at once: 5 + 3 = 8.
    EXPECT_EQ(skill->exp, GetParam().exp);
}

// Levels 0..3 gain without a draw; 4..6 when 1 of 1..9 comes; 7..10 when 1 of 1..49 comes;
// 11 and above and skills outside the battle slots neither gain nor draw.
INSTANTIATE_TEST_SUITE_P(Levels, SweepSkill,
                         ::testing::Values(SkillCase{1, 0, {}, 8}, SkillCase{2, 3, {}, 8},
                                           SkillCase{1, 4, {1}, 8}, SkillCase{1, 4, {2}, 5},
                                           SkillCase{1, 6, {1}, 8}, SkillCase{1, 6, {9}, 5},
                                           SkillCase{1, 7, {1}, 8}, SkillCase{1, 7, {2}, 5},
                                           SkillCase{1, 10, {1}, 8}, SkillCase{1, 10, {49}, 5},
                                           SkillCase{1, 11, {}, 5}, SkillCase{0, 0, {}, 5}));

struct MaterialCase {
    int floor;
    std::vector<int> draws;  // chance, then lower (tiers 2 and above), then raise
    Stacks pending;
};

// Loads no skills and sweeps no kills, so each scripted draw belongs to the material.
class SweepMaterial : public MapDrops, public ::testing::WithParamInterface<MaterialCase> {};

TEST_P(SweepMaterial, TierOfTheFloorOneLowerOrOneHigher) {
    Floor(GetParam().floor);
    Script(GetParam().draws);
    CrateStditems::Obtain_Crate(0, 2);
    EXPECT_TRUE(script_->Exhausted());
    EXPECT_EQ(Pending(), GetParam().pending);
    // Sweep materials carry another kind than those of a kill, which are "Material".
    for (const auto& stack : SumSave::UserConsumables) EXPECT_EQ(stack->stdMode, "ZodiacBaseMaterial1");
}

// The chance is d < 120 - 10 x floor: 110, 100, 90, 80, 70, 60, 50, 40. Floor ages 423, 764 are
// tier 1 (material 0, raised to 1 by a draw <= 19); 1760, 5000 tier 2 (material 1, lowered to 0
// by a draw <= 29, then raised to 2 by a draw <= 19); 12000 .. 99999 tier 3 (2, 1 or 3).
INSTANTIATE_TEST_SUITE_P(
    Floors, SweepMaterial,
    ::testing::Values(MaterialCase{1, {99, 20}, {{"魂料", 2}}},
                      MaterialCase{1, {0, 19}, {{"十年魂料", 2}}},
                      MaterialCase{2, {99, 20}, {{"魂料", 2}}},
                      MaterialCase{3, {89, 30, 20}, {{"十年魂料", 2}}},
                      MaterialCase{3, {89, 29, 20}, {{"魂料", 2}}},
                      MaterialCase{3, {89, 29, 19}, {{"百年魂料", 2}}},  // lowered, then raised to the tier
                      MaterialCase{3, {90}, {}},
                      MaterialCase{4, {0, 30, 19}, {{"百年魂料", 2}}},
                      MaterialCase{4, {80}, {}},
                      MaterialCase{5, {69, 30, 20}, {{"百年魂料", 2}}},
                      MaterialCase{5, {69, 29, 20}, {{"十年魂料", 2}}},
                      MaterialCase{6, {0, 99, 19}, {{"千年魂料", 2}}},
                      MaterialCase{7, {49, 0, 99}, {{"十年魂料", 2}}},
                      MaterialCase{8, {39, 30, 20}, {{"百年魂料", 2}}},
                      MaterialCase{8, {40}, {}},
                      // Floor 9 is taken as 8: chance 40 (not 30) and tier 3 (not 4).
                      MaterialCase{9, {39, 30, 20}, {{"百年魂料", 2}}}));

// The material goes into both stacks of its name, 3 + 2 = 5 and 4 + 2 = 6. It is rolled before the
// kills, so a changed order would read the script differently.
TEST_F(MapDrops, SweepMaterialJoinsPendingStacksThenKillsRoll) {
    Floor(1);
    Pend("魂料", 3);
    Pend("魂料", 4);
    // Material: chance 0, raise 20 (魂料 x 2 into both stacks); then two kills: 书页, nothing.
    Script({0, 20, 0, 0, 10});
    CrateStditems::Obtain_Crate(2, 2);
    EXPECT_TRUE(script_->Exhausted());
    EXPECT_EQ(Pending(), (Stacks{{"魂料", 5}, {"魂料", 6}, {"书页", 1}}));
}

// ---- map entry ----------------------------------------------------------------------------------

class MapEntry : public MapDrops {
protected:
    void SetUp() override {
        // Has to come first: it resets SumSave and would wipe maps added before it.
        MapDrops::SetUp();
        SumSave::db_map_lists.emplace();
        // The needs start with the hero's level and the rebirth count. The third number is copied
        // to the caller, and no entry test here depends on it.
        AddMap(1, "比奇", {10, 0, 100});
        AddMap(2, "盟重", {50, 2, 1000});
        AddMap(3, "封魔", {30, 9, 0});  // 9 is no rebirth count: level only
        AddMap(2, "后来的盟重", {1, 0, 0});  // the first map of an index counts
    }
    static void AddMap(int index, const std::string& name, std::array<int, 3> needs) {
        auto map = std::make_shared<db_map_lists>();
        map->map_index = index;
        map->map_name = name;
        map->map_needs = needs;
        SumSave::db_map_lists->push_back(map);
    }
    static void Hero(int lv) {
        SumSave::crtHero = std::make_shared<HeroVO>();
        SumSave::crtHero->Lv = lv;
    }
    // Replaces the titles set earlier. An empty argument gives a loaded but empty list, which is
    // not the same state as no list at all.
    static void Titles(const std::vector<std::string>& names) {
        SumSave::AllHeroTitles.emplace();
        for (const auto& name : names) {
            auto title = std::make_shared<TitleVO>();
            title->show_name = name;
            SumSave::AllHeroTitles->push_back(title);
        }
    }
    // Uses a fresh record with just the index set, for tests that care about the answer and not
    // about the copied needs.
    static bool Enter(int index) {
        user_map_setting_state_vo data;
        data.index = index;
        return CrateStditems::MapState(data);
    }
};

// The hero has level 10 and no rebirth title, far below the needs of 50 and 2, and needs and name
// are copied all the same. Of the two maps with index 2, the first one's values appear.
TEST_F(MapEntry, CopiesTheMapsNeedsAndName) {
    Hero(10);
    user_map_setting_state_vo data;
    data.index = 2;
    CrateStditems::MapState(data);
    EXPECT_EQ(data.crt_needs, (std::array<int, 3>{50, 2, 1000}));
    EXPECT_EQ(data.map_name, "盟重");
}

// The needed level itself is enough: 10 enters map 1 and 9 does not.
TEST_F(MapEntry, WithoutRebirthNeedsTheLevelDecides) {
    Hero(10);
    EXPECT_TRUE(Enter(1));
    Hero(9);
    EXPECT_FALSE(Enter(1));
    // Three rebirths are fewer than the 9 in map 3's needs, yet level 30 gets in, because 9 is not
    // taken as a rebirth need.
    Titles({"三次转生"});
    Hero(30);
    EXPECT_TRUE(Enter(3));
    Hero(29);
    EXPECT_FALSE(Enter(3));
}

// Map 2 needs 2 rebirths. With 3 the level is not looked at, so even a missing hero gets in. With
// 1 or none, level 99 does not help.
TEST_F(MapEntry, RebirthsAboveTheNeedAdmitAtAnyLevelBelowRefuse) {
    Titles({"三次转生"});
    Hero(1);
    EXPECT_TRUE(Enter(2));
    SumSave::crtHero.reset();
    EXPECT_TRUE(Enter(2));  // no level test at all

    Titles({"一次转生"});
    Hero(99);
    EXPECT_FALSE(Enter(2));
    Titles({});
    EXPECT_FALSE(Enter(2));
}

// Both the title and the map stand at 2, so the level need of 50 decides. The first title is no
// rebirth title and is passed over.
TEST_F(MapEntry, EqualRebirthsGoOnToTheLevel) {
    Titles({"命运之子", "二次转生"});
    Hero(50);
    EXPECT_TRUE(Enter(2));
    Hero(49);
    EXPECT_FALSE(Enter(2));
}

// The list is read to its end and a later rebirth title replaces an earlier one, even a higher
// one: 3 then 1 gives 1, below map 2's need. Other titles do not disturb the result, and without a
// rebirth title or a title list it is -1.
TEST_F(MapEntry, TheLastRebirthTitleHeldDecides) {
    Titles({"三次转生", "一次转生"});
    EXPECT_EQ(CrateStditems::state(), 1);
    Hero(99);
    EXPECT_FALSE(Enter(2));
    Titles({"八次转生", "命运之子"});
    EXPECT_EQ(CrateStditems::state(), 8);
    Titles({"命运之子"});
    EXPECT_EQ(CrateStditems::state(), -1);
    SumSave::AllHeroTitles.reset();
    EXPECT_EQ(CrateStditems::state(), -1);
}

// An index that no map has leaves the caller's needs and name as they were, here at their
// defaults.
TEST_F(MapEntry, UnknownMapsAndMissingHeroesRefuse) {
    Hero(99);
    user_map_setting_state_vo data;
    data.index = 99;
    EXPECT_FALSE(CrateStditems::MapState(data));
    EXPECT_EQ(data.crt_needs, (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(data.map_name, "");

    SumSave::crtHero.reset();
    // Map 1 asks for no rebirths, so the check reaches the level test, where a missing hero
    // refuses entry.
    EXPECT_FALSE(Enter(1));
    SumSave::db_map_lists.reset();
    Hero(99);
    // The hero is back at level 99, so the refusal comes from the missing map list.
    EXPECT_FALSE(Enter(1));
}

// ---- loot kinds ---------------------------------------------------------------------------------

// The kinds are remembered for the life of a catalogue; each test asks for names of its own.
class LootKind : public MapDrops {
protected:
    // Entries are looked up by Looks, so that is the field set here; Name is left alone.
    static void Catalogue(const std::string& looks, const std::string& kind) {
        if (!SumSave::AllDbStditems) SumSave::AllDbStditems.emplace();
        auto item = std::make_shared<StditemsVO>();
        item->Looks = looks;
        item->StdMode = kind;
        SumSave::AllDbStditems->push_back(item);
    }
};

// The answer is 3 for the kinds "Consume" and "Mineral" and 2 for the others tried, "Material"
// among them. When a name occurs twice, the later entry decides: Weapon then Consume gives 3,
// Consume then Ring gives 2.
TEST_F(LootKind, ConsumablesAndMineralsAreMaterialsEverythingElseEquipment) {
    Catalogue("kind-weapon", "Weapon");
    Catalogue("kind-mineral", "Mineral");
    Catalogue("kind-consume", "Consume");
    Catalogue("kind-material", "Material");
    Catalogue("kind-mixed", "Weapon");
    Catalogue("kind-mixed", "Consume");  // the last entry of the name wins
    Catalogue("kind-mixed2", "Consume");
    Catalogue("kind-mixed2", "Ring");
    EXPECT_EQ(CrateStditems::classification("kind-weapon"), 2);
    EXPECT_EQ(CrateStditems::classification("kind-mineral"), 3);
    EXPECT_EQ(CrateStditems::classification("kind-consume"), 3);
    EXPECT_EQ(CrateStditems::classification("kind-material"), 2);
    EXPECT_EQ(CrateStditems::classification("kind-mixed"), 3);
    EXPECT_EQ(CrateStditems::classification("kind-mixed2"), 2);
}

TEST_F(LootKind, AnUnknownNameIsAMaterialForTheRestOfTheProcess) {
    Catalogue("kind-other", "Weapon");
    EXPECT_EQ(CrateStditems::classification("kind-unknown"), 3);
    Catalogue("kind-unknown", "Weapon");
    // The first answer was stored with this catalogue, so an entry pushed into it afterwards is
    // not noticed.
    EXPECT_EQ(CrateStditems::classification("kind-unknown"), 3);
    SumSave::ResetForTests();
    // No catalogue is loaded at this point, and that alone also gives 3.
    EXPECT_EQ(CrateStditems::classification("kind-unknown"), 3);
}

TEST_F(LootKind, ASecondCatalogueGetsItsOwnAnswers) {
    Catalogue("kind-moved", "Consume");
    // This stores the answer 3, which must not survive the change of catalogue below.
    EXPECT_EQ(CrateStditems::classification("kind-moved"), 3);
    // The same process reads another catalogue, where the name is a piece of equipment.
    SumSave::AllDbStditems.reset();
    Catalogue("kind-moved", "Weapon");
    EXPECT_EQ(CrateStditems::classification("kind-moved"), 2);
    // And the process reset forgets what the last catalogue said.
    engine::ProcessState::ResetAll();
    // ResetAll leaves the catalogue loaded. The entry is changed in place, so the new answer shows
    // that the stored 2 was dropped.
    SumSave::AllDbStditems->front()->StdMode = "Mineral";
    EXPECT_EQ(CrateStditems::classification("kind-moved"), 3);
}

// Without a catalogue the answer is 3, but it is not stored. If it were, names asked for too early
// would stay materials after loading.
TEST_F(LootKind, NamesAskedBeforeTheCatalogueIsReadAreNotRemembered) {
    // A name of this run only: an earlier run of this test (--gtest_repeat) left its answer cached.
    static int runs = 0;
    const std::string name = "kind-early-" + std::to_string(++runs);
    EXPECT_EQ(CrateStditems::classification(name), 3);
    Catalogue(name, "Weapon");
    EXPECT_EQ(CrateStditems::classification(name), 2);
}

// ---- achievement counts -------------------------------------------------------------------------

TEST_F(MapDrops, AchievementCountsGrowOnlyForHeldNames) {
    EXPECT_FALSE(CrateStditems::Obtian_Achieve("击杀怪物", 1));  // no record loaded

    SumSave::user_achieve = std::make_shared<User_Achieve_VO>();
    // Set_Exp has to hand out the record's own map by reference, since the counts written here are
    // read by the rule and its changes are checked through the same variable.
    auto& counts = SumSave::user_achieve->Set_Exp();
    counts["击杀怪物"] = 5;
    counts["书页"] = 0;
    EXPECT_TRUE(CrateStditems::Obtian_Achieve("击杀怪物", 3));
    // A count of 0 still counts as held, so it grows to 2.
    EXPECT_TRUE(CrateStditems::Obtian_Achieve(std::string("书页"), 2));
    // A name that is not held returns false and must not be added as a side effect, which the last
    // two checks confirm.
    EXPECT_FALSE(CrateStditems::Obtian_Achieve("不是成就", 7));
    EXPECT_EQ(counts.at("击杀怪物"), 8);
    EXPECT_EQ(counts.at("书页"), 2);
    EXPECT_FALSE(counts.contains("不是成就"));
    EXPECT_EQ(counts.size(), 2u);
}

} // namespace
