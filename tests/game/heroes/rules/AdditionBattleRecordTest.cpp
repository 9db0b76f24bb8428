/*
 * Fills the shared SumSave state with heroes, worn items, titles, pets and achievements, then
 * checks the battle record Addition makes of it. Build passes a new record to Obtain_Hero and gets
 * back that of the last hero in the list; the last three tests call AdditionText directly for the
 * account's bonuses. Figures use integer arithmetic: flat amounts are summed first, then the
 * summed percentages apply and the division truncates. Some results land outside the record, in
 * the skills' Zodiac fields, BattleState and Reference. State and hooks are static, so the fixture
 * resets them around each test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/DeviceClock.h"
#include "game/heroes/rules/Addition.h"
#include "game/model/Bag_Base_VO.h"
#include "game/model/HeroVO.h"
#include "game/model/OpenBoolVO.h"
#include "game/model/Reference.h"
#include "game/model/SkillVO.h"
#include "game/model/StateVO.h"
#include "game/model/SumSave.h"
#include "game/model/TitleVO.h"
#include "game/model/UserBaseVO.h"
#include "game/model/UserVO.h"
#include "game/model/User_Achieve_VO.h"
#include "game/model/User_Console.h"
#include "game/model/crtMaxHeroVO.h"
#include "game/model/db_achieve_VO.h"
#include "game/model/user_pet_vo.h"

using Common::Addition;
using Common::SumSave;

namespace {

class BattleRecord : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    // TitleCentre returns a reference to the shared title hooks and shape list, so assigning an
    // empty value clears them. A hook kept from an earlier test would add its bonus to the next
    // test's figures.
    static void Reset() {
        SumSave::ResetForTests();
        Addition::TitleCentre() = {};
    }

    // Adds a hero at the end of the list and makes it the current one. The list is an optional and
    // must hold a value before the push; emplacing it on every call would drop the heroes added
    // before.
    static std::shared_ptr<HeroVO> AddHero(int type, int level, const std::string& id = "h1") {
        auto hero = std::make_shared<HeroVO>();
        hero->HeroID = id;
        hero->Name = "name-" + id;
        hero->Type = type;
        hero->Lv = level;
        // More than 32 bits can hold, so a narrowing on the way into the record would show.
        hero->Exp = 12345678901LL;
        hero->SelectPos = 1;
        if (!SumSave::CrtAllHero) SumSave::CrtAllHero.emplace();
        SumSave::CrtAllHero->push_back(hero);
        SumSave::crtHero = hero;
        return hero;
    }
    // The worn list owns the item through a shared pointer, so the returned reference survives
    // later calls that make the vector grow, but not a Reset or a clear of the list. The order of
    // calls is the worn order, which matters for fashions.
    static Bag_Base_VO& Wear(const std::string& kind, const std::string& name = "item") {
        auto item = std::make_shared<Bag_Base_VO>();
        item->StdMode = kind;
        item->Name = name;
        SumSave::CrtAllEquip.push_back(item);
        return *item;
    }
    // The default owner and zone are those SignedIn sets, so a title belongs to the player unless
    // a test says otherwise. The reference stays good as long as the title list keeps the title.
    static TitleVO& HoldTitle(const std::string& name, const std::string& owner = "u1", int zone = 1) {
        auto title = std::make_shared<TitleVO>();
        title->show_name = name;
        title->uid = owner;
        title->par = zone;
        if (!SumSave::AllHeroTitles) SumSave::AllHeroTitles.emplace();
        SumSave::AllHeroTitles->push_back(title);
        return *title;
    }
    // Obtain_Hero compares a title's uid and par with these two values, so tests that expect its
    // title bonuses call this first.
    static void SignedIn() {
        SumSave::UserBase = std::make_shared<UserBaseVO>();
        SumSave::UserBase->uid = "u1";
        SumSave::Tap_server = 1;
    }
    // Each call starts from a new record, so whatever carries over between two builds can only
    // come from shared state.
    static std::shared_ptr<crtMaxHeroVO> Build() { return Addition::Obtain_Hero(std::make_shared<crtMaxHeroVO>()); }
};

// The rows fill these members by position. Moving or inserting one shifts the figures after it,
// and the compiler accepts that where the types agree.
struct ClassCase {
    int type;
    int level;
    std::int64_t maxHP;
    int maxMP;
    int damage, damageMin, magic, magicMin, taoism, taoismMin;
    int def, defMin, magicDef, magicDefMin;
    int attackSpeed, moveSpeed, range;
};

// WithParamInterface is used instead of TestWithParam because BattleRecord already derives from
// ::testing::Test; a second such base would make the fixture ambiguous.
class ClassBase : public BattleRecord, public ::testing::WithParamInterface<ClassCase> {};

// The figures taken from the row depend on class and level. Those written out below, such as Hit
// 10 and CritDamage 150, hold for each row, including the class number that has no values of its
// own.
TEST_P(ClassBase, NothingWornGivesTheClassValues) {
    const auto& c = GetParam();
    AddHero(c.type, c.level);
    const auto r = Build();
    EXPECT_EQ(r->MaxHP, c.maxHP);
    EXPECT_EQ(r->MaxMP, c.maxMP);
    EXPECT_EQ(r->Damage, c.damage);
    EXPECT_EQ(r->DamageMin, c.damageMin);
    EXPECT_EQ(r->MagicAttack, c.magic);
    EXPECT_EQ(r->MagicAttackMin, c.magicMin);
    EXPECT_EQ(r->Taoism, c.taoism);
    EXPECT_EQ(r->TaoismMin, c.taoismMin);
    EXPECT_EQ(r->Def, c.def);
    EXPECT_EQ(r->DefMin, c.defMin);
    EXPECT_EQ(r->MagicDef, c.magicDef);
    EXPECT_EQ(r->MagicDefMin, c.magicDefMin);
    EXPECT_EQ(r->AttackSpeed, c.attackSpeed);
    EXPECT_EQ(r->move_speed, c.moveSpeed);
    EXPECT_EQ(r->attack_range, c.range);
    EXPECT_EQ(r->Hit, 10);
    EXPECT_EQ(r->CritRate, 5);  // 5 points through the curve
    EXPECT_EQ(r->CritDamage, 150);
    EXPECT_EQ(r->monsterTypes, MonsterTypes::player);
    EXPECT_EQ(r->GoWorldBossNumber, 5);
    EXPECT_EQ(r->Exp, 12345678901LL);
    EXPECT_EQ(r->uid, "h1");
    EXPECT_EQ(r->index, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Addition, ClassBase,
    ::testing::Values(
        // warrior 1: HP (56+240) = 296 * 150 / 100 = 444; MP 5+10; attack 1 / 1/3 = 0
        ClassCase{1, 1, 444, 15, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 80, 360, 200},
        // warrior 30: HP 1920 * 1.5 = 2880; MP 160; attack 30 / 10; Def 30/6 = 5, 30/10 = 3; MagicDef 30/12 = 2, 30/15 = 2
        ClassCase{1, 30, 2880, 160, 30, 10, 0, 0, 0, 0, 5, 3, 2, 2, 80, 360, 200},
        // warrior 45: HP 2760 * 1.5 = 4140; MP 235; attack 45 / 15; Def 7, 4; MagicDef 3, 3
        ClassCase{1, 45, 4140, 235, 45, 15, 0, 0, 0, 0, 7, 4, 3, 3, 80, 360, 200},
        // mage 1: HP 68; MP 56+160 = 216; magic 1 / 0
        ClassCase{2, 1, 68, 216, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 120, 200, 700},
        // mage 30: HP 300; MP 1840; magic 30 / 10; Def 30/12 = 2, 30/15 = 2; MagicDef 30/6 = 5, 30/10 = 3
        ClassCase{2, 30, 300, 1840, 0, 0, 30, 10, 0, 0, 2, 2, 5, 3, 120, 200, 700},
        // Taoist 1: HP 192; MP 156; Taoism 1 / 0; attack 1/10 = 0
        ClassCase{3, 1, 192, 156, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 100, 250, 500},
        // Taoist 35: HP 1120+160 = 1280; MP 1260+120 = 1380; Taoism 35 / 11; attack 3 / 3; Def 35/7 = 5, 3;
        // MagicDef 35/9 = 3, 3
        ClassCase{3, 35, 1280, 1380, 3, 3, 0, 0, 35, 11, 5, 3, 3, 3, 100, 250, 500},
        // unknown class: no values, interval 999
        ClassCase{7, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 999, 0, 0}));

// A list that was never created and a list without heroes end the same way: the very pointer
// passed in comes back, with its Damage of 77 untouched.
TEST_F(BattleRecord, NoHeroReturnsTheGivenRecord) {
    auto given = std::make_shared<crtMaxHeroVO>();
    given->Damage = 77;
    EXPECT_EQ(Addition::Obtain_Hero(given), given);
    SumSave::CrtAllHero.emplace();
    EXPECT_EQ(Addition::Obtain_Hero(given), given);
    EXPECT_EQ(given->Damage, 77);
}

// Strengthening adds its bonus to the upper end of the attack range only. That end sums to 10 own
// + 30 rolled + 4 base + 203 strengthening = 247, and the suit's 10 percent makes 271.7, cut to
// 271. The lower end takes neither the strengthening nor the percentage.
TEST_F(BattleRecord, StrengthenedWeaponWithSuitAttack) {
    // Warrior 10: HP 800, MP 60, Damage 10, DamageMin 10/3 = 3.
    AddHero(1, 10);
    auto& weapon = Wear("Weapon");
    weapon.dc = 5;
    weapon.dc2 = 30;  // largest rolled value
    weapon.baseDc = 2;
    weapon.baseDc2 = 4;
    weapon.Shape = 2;
    weapon.quality = 3;
    weapon.strengthenLv = 12;  // step 30/2+1 = 16; sb = 192 + (11-1-5) + (12-1-5) = 203
    weapon.Anicount = 3;
    weapon.tzDc = 10;
    weapon.baoji = 20;
    weapon.ac2 = 0;
    const auto r = Build();
    EXPECT_EQ(r->DamageMin, 10);          // 3 + 5 + 2, not scaled by the suit
    EXPECT_EQ(r->Damage, 271);            // (10 + 34 + 203) * 110 / 100 = 27170 / 100
    EXPECT_EQ(r->Def, 1);                 // a weapon never adds sb to defence
    EXPECT_EQ(r->Lucky, 3);
    EXPECT_EQ(r->CritRate, 25);           // 5 + 20 through the curve
    EXPECT_EQ(r->MaxHP, 1200);            // 800 * 150 / 100
    EXPECT_EQ(r->MaxMP, 60);
}

// A piece whose points all landed on the lower end of a range (the starter sword's magic 6 - 0):
// the record's attack ranges read from the lower end up, with the same two ends.
TEST_F(BattleRecord, RangesReadFromTheLowerEndUp) {
    AddHero(2, 1);
    // Built before the sword is worn, to get the class's own ends to compare with; the worn list
    // is read again at each build.
    const auto bare = Build();
    auto& sword = Wear("Weapon", "新手剑");
    sword.mc = 6;
    sword.dc = 4;
    sword.dc2 = 1;
    const auto r = Build();
    // A level 1 mage has magic 0 to 1. The sword's mc raises the lower end to 6 while the upper
    // stays 1, so the record has to give 1 to 6. Its dc 4 and dc2 1 on a bare 0 to 0 likewise
    // become 1 to 4.
    EXPECT_EQ(r->MagicAttackMin, std::min<std::int64_t>(bare->MagicAttackMin + 6, bare->MagicAttack));
    EXPECT_EQ(r->MagicAttack, std::max<std::int64_t>(bare->MagicAttackMin + 6, bare->MagicAttack));
    for (const auto& [low, high] : {std::pair{r->DamageMin, r->Damage}, std::pair{r->MagicAttackMin, r->MagicAttack},
                                    std::pair{r->TaoismMin, r->Taoism}}) {
        EXPECT_LE(low, high);
    }
}

// Stored values far past the game's (a damaged row): the figures stop at the int range, never wrap.
TEST_F(BattleRecord, StoredExtremesDoNotWrapTheFigures) {
    for (const int type : {1, 2, 3}) {
        SCOPED_TRACE(type);
        // Only heroes and equipment are renewed between the classes; otherwise the previous
        // class's weapon would be summed as well.
        SumSave::CrtAllHero.reset();
        SumSave::CrtAllEquip.clear();
        AddHero(type, 2147483647);
        auto& weapon = Wear("Weapon");
        weapon.dc = weapon.dc2 = weapon.mc = weapon.mc2 = weapon.sc = weapon.sc2 = 2147483647;
        // Ten more on top of the largest int is what overflows a 32-bit sum. A wrapped sum would
        // turn negative, which the checks for 0 or more catch, while MaxMP must sit exactly on the
        // limit.
        weapon.baseDc = weapon.baseDc2 = weapon.baseMc = weapon.baseMc2 = weapon.baseSc = weapon.baseSc2 = 10;
        const auto r = Build();
        EXPECT_EQ(r->MaxMP, 2147483647);
        EXPECT_GE(r->Damage, 0);
        EXPECT_GE(r->DamageMin, 0);
        EXPECT_GE(r->MagicAttack, 0);
        EXPECT_GE(r->MagicAttackMin, 0);
        EXPECT_GE(r->Taoism, 0);
        EXPECT_GE(r->TaoismMin, 0);
    }
}

// Unlike a weapon's attack, both ends of a defence range take the suit percentage, while the
// strengthening bonus still joins the upper end only. The largest rolled value, 20, sets one bonus
// of 106 that goes to Def and MagicDef alike. The HP percentage is the sum of tzhp 20 and
// addHealth 5, applied once.
TEST_F(BattleRecord, MythicClothesWithSuitDefenceHpAndResistances) {
    // Mage 20: HP 220, MP 1280, Def 20/12 = 1, DefMin 20/15 = 1, MagicDef 20/6 = 3, MagicDefMin 2.
    AddHero(2, 20);
    auto& clothes = Wear("Clothes");
    clothes.ac = 4;
    clothes.ac2 = 20;  // largest: step 1 + 20/3 = 7, Shape 5 Quality 7: 7 + 2 = 9, X = -3
    clothes.mac = 3;
    clothes.mac2 = 15;
    clothes.baseAc = 1;
    clothes.baseAc2 = 2;
    clothes.baseMac2 = 1;
    clothes.Shape = 5;
    clothes.quality = 7;
    clothes.strengthenLv = 11;  // sb = 99 + (11-1-3) = 106
    clothes.tzAc = 10;
    clothes.tzMac = 20;
    clothes.tzMp = 10;
    clothes.tzhp = 20;
    clothes.addHealth = 5;
    clothes.attackReduction = 60;
    clothes.magicReduction = 55;
    clothes.paralysis = 2;
    clothes.ProtectionLv = 3;
    const auto r = Build();
    EXPECT_EQ(r->DefMin, 6);          // (1 + 4 + 1) * 110 / 100 = 660 / 100
    EXPECT_EQ(r->Def, 141);           // (1 + 22 + 106) * 110 / 100 = 14190 / 100
    EXPECT_EQ(r->MagicDefMin, 6);     // (2 + 3) * 120 / 100
    EXPECT_EQ(r->MagicDef, 150);      // (3 + 16 + 106) * 120 / 100
    EXPECT_EQ(r->MagicAttack, 20);    // clothes give no sb to attacks
    EXPECT_EQ(r->MaxHP, 275);         // 220 * (100 + 25) / 100
    EXPECT_EQ(r->MaxMP, 1408);        // 1280 * 110 / 100
    // Reductions pass through the same diminishing curve as the Immune points: 50 points count in
    // full, the next ten add 5.
    EXPECT_EQ(r->ysImmune, 55);       // curve of 60
    EXPECT_EQ(r->ysResistance, 53);   // curve of 55
    EXPECT_EQ(r->paralysis, 2);
    EXPECT_EQ(r->protectionLv, 3);
    EXPECT_EQ(r->AttackSpeed, 120);
}

// Bonuses come from the item's name, its kind and its suit fields side by side. The pearl's tzDc 7
// counts twice, as 7 * 3 = 21 Hit and as 7 percent on Damage, where 4.28 is cut back to 4. The
// necklace's tzmaxhp is a flat 100 HP, not a percentage.
TEST_F(BattleRecord, NamedItemsNecklaceAndMedal) {
    // Taoist 40: HP 1440, MP 1560, Taoism 40 / 13, Damage 4 / 4.
    AddHero(3, 40);
    auto& necklace = Wear("Necklace");
    necklace.sc = 2;
    necklace.sc2 = 8;
    necklace.Anicount = 3;
    necklace.tzSc = 10;
    necklace.tzHeal = 5;
    necklace.tzmaxhp = 100;
    auto& drum = Wear("Special", "kestrunvale战鼓[封神]");
    drum.strengthenLv = 12;  // ΣHeal and ΣMeal += 120, 12/10 = 1 speed point; no pair for its sb
    Wear("Belt", "Tarvesh腰牌[魔]");
    auto& pearl = Wear("Special", "龍珠[魔]");
    pearl.tzDc = 7;  // Hit += 21 and ΣDc += 7
    auto& medal = Wear("Medal");
    medal.quality = 7;
    medal.Shape = 4;  // Hit += 12
    const auto r = Build();
    EXPECT_EQ(r->TaoismMin, 15);    // 13 + 2
    EXPECT_EQ(r->Taoism, 52);       // (40 + 8) * 110 / 100 = 5280 / 100
    EXPECT_EQ(r->Damage, 4);        // 4 * 107 / 100 = 428 / 100
    EXPECT_EQ(r->Lucky, 3);
    EXPECT_EQ(r->Hit, 43);          // 10 + 21 + 12
    EXPECT_EQ(r->Drop, 5);
    EXPECT_EQ(r->MaxHP, 1540);      // 1440 + 100
    EXPECT_EQ(r->HPHeal, 125);      // 5 + 120
    EXPECT_EQ(r->MPHeal, 120);
    EXPECT_EQ(r->AttackSpeed, 99);  // one point from 100
}

// Each named item with a rule of its own, worn strengthened to 20 by a Taoist of level 40 (Taoism
// 40, Def 5, HP 1440, interval 100), next to a plain piece.
TEST_F(BattleRecord, EachNamedItemAddsItsOwnBonus) {
    // The expected figures of one item; a member that differs from the first, plain row is that
    // item's own doing.
    struct Case {
        std::string name;
        int drop;
        int taoism;
        int def;
        int hpHeal;
        std::int64_t maxHP;
        int attackSpeed;
    };
    const std::vector<Case> cases = {
        {"普通", 0, 40, 5, 0, 1440, 100},
        {"Tarvesh腰牌[人]", 1, 40, 5, 0, 1440, 100},
        {"Tarvesh腰牌[鬼]", 3, 40, 5, 0, 1440, 100},
        {"Tarvesh腰牌[魔]", 5, 40, 5, 0, 1440, 100},
        {"Tarvesh腰牌[神]", 10, 40, 5, 0, 1440, 100},
        {"kestrunvale斗笠[封神]", 0, 48, 5, 0, 1440, 98},   // the attack sums + 20, two speed points
        {"kestrunvale盾牌[封神]", 0, 40, 6, 0, 1440, 98},   // the defence sums + 20
        {"kestrunvale战鼓[封神]", 0, 40, 5, 200, 1440, 98}, // regeneration + 200
        {"kestrunvale玫瑰[封神]", 0, 40, 5, 0, 1728, 98},   // HP + 20 %
    };
    // The whole state is cleared per item, so bonuses cannot add up from row to row. The items all
    // have the kind Special, the belts included, so the name alone sets them apart. At
    // strengthening 20 the percentages are 20, as in Taoism 40 * 120 / 100 = 48, regeneration is
    // 20 * 10 = 200, and 20 / 10 = 2 speed points take the interval from 100 to 98.
    for (const Case& c : cases) {
        Reset();
        AddHero(3, 40);
        Wear("Special", "普通");
        Wear("Special", c.name).strengthenLv = 20;
        const auto r = Build();
        EXPECT_EQ(r->Drop, c.drop) << c.name;
        EXPECT_EQ(r->Taoism, c.taoism) << c.name;
        EXPECT_EQ(r->Def, c.def) << c.name;
        EXPECT_EQ(r->HPHeal, c.hpHeal) << c.name;
        EXPECT_EQ(r->MaxHP, c.maxHP) << c.name;
        EXPECT_EQ(r->AttackSpeed, c.attackSpeed) << c.name;
    }
}

// The worn list is summed for every hero: the last hero's record holds all of it, whatever the
// number of heroes before it.
TEST_F(BattleRecord, EveryHeroSumsTheWholeWornList) {
    // The sums have to start again for each hero. Were they carried along, two heroes would give
    // Hit 10 + 6 + 6 = 22 instead of 16, and four heroes more still; were the list used up by the
    // first hero, the last would have Hit 10.
    for (const int heroes : {1, 2, 4}) {
        Reset();
        for (int i = 0; i < heroes; ++i) AddHero(3, 40, "h" + std::to_string(i));
        auto& pearl = Wear("Special", "龍珠[神]");
        pearl.tzDc = 2;  // Hit += 6
        Wear("Belt", "Tarvesh腰牌[神]");
        auto& necklace = Wear("Necklace");
        necklace.sc2 = 8;
        necklace.Anicount = 2;
        const auto r = Build();
        EXPECT_EQ(r->uid, "h" + std::to_string(heroes - 1));
        EXPECT_EQ(r->Hit, 16) << heroes;
        EXPECT_EQ(r->Drop, 10) << heroes;
        EXPECT_EQ(r->Lucky, 2) << heroes;
        EXPECT_EQ(r->Taoism, 48) << heroes;  // 40 + 8: the pearl's suit Dc scales Damage only
    }
}

// A weapon may give at most 7 luck and a necklace at most 3. A value above its limit is dropped
// whole, not cut to the limit: cutting would give 7 + 3 + 7 = 17 here.
TEST_F(BattleRecord, LuckLimitsOfWeaponAndNecklace) {
    AddHero(1, 1);
    Wear("Weapon").Anicount = 8;     // above 7: nothing
    Wear("Necklace").Anicount = 4;   // above 3: nothing
    Wear("Weapon").Anicount = 7;
    EXPECT_EQ(Build()->Lucky, 7);
}

// On a fashion, baoji and attackReduction are skill references for FashionCollection, so they must
// not reach CritRate or ysImmune. Its attack values and ProtectionLv count as on other items.
TEST_F(BattleRecord, FashionAddsItsPairsButNoSuitOrSpecialValues) {
    AddHero(1, 1);
    auto& fashion = Wear("fashion");
    fashion.dc2 = 5;
    fashion.tzDc = 50;
    fashion.baoji = 10;
    fashion.attackReduction = 30;
    fashion.paralysis = 4;
    fashion.ProtectionLv = 2;
    const auto r = Build();
    EXPECT_EQ(r->Damage, 6);  // 1 + 5, no suit percent
    EXPECT_EQ(r->CritRate, 5);
    EXPECT_EQ(r->ysImmune, 0);
    EXPECT_EQ(r->paralysis, 0);
    EXPECT_EQ(r->protectionLv, 2);
    EXPECT_EQ(r->MaxHP, 444);
}

// Flat title amounts come first, then the floor: Damage 10 + 100 = 110 is lifted to 1000. The two
// foreign titles would each add 1000 Damage, so one slipping through the owner or zone test would
// push the result past the floor and show. HP percentages are added together before they apply, so
// 1000 HP at 160 percent gives 1600.
TEST_F(BattleRecord, TitlesOfThePlayerOnlyWithFloorsAndCodedBonuses) {
    SignedIn();
    // The titles' experience and money bonuses are written here and not into the record, so the
    // object has to exist before the build.
    SumSave::BattleState = std::make_shared<StateVO>();
    Addition::TitleCentre().MzAdd3 = [](const std::string& name) { return name == "二次转生" ? 10 : 0; };
    Addition::TitleCentre().titleShapeList = {19, 18, 17, 16, 15, 27, 26, 25, 24, 34};
    AddHero(1, 10);  // HP 800, Damage 10, ysHP 50
    auto& coded = HoldTitle("二次转生");
    coded.stdmode = "70";
    coded.NeedL6 = 100;
    coded.NeedL11 = 200;
    coded.value1 = 20;
    coded.value8 = 10;
    coded.Shape = "19";
    coded.Quality = "5";
    coded.Anicount = "2";
    coded.Source = "10";
    coded.Reserved = "10";
    HoldTitle("二次转生", "u1", 2).NeedL6 = 1000;   // other zone
    HoldTitle("二次转生", "u2", 1).NeedL6 = 1000;   // other account
    auto& timed = HoldTitle("限时战神");
    timed.stdmode = "20";
    timed.Source = "4";
    timed.Reserved = "50";  // warrior floor 20 * 50 = 1000
    const auto r = Build();
    EXPECT_EQ(r->Damage, 1000);     // 10 + 100 = 110, raised to 1000
    EXPECT_EQ(r->MaxHP, 1600);      // (800 + 200) * (100 + 50 + 10) / 100
    EXPECT_EQ(r->CritRate, 25);     // 5 + 20
    EXPECT_EQ(r->Hit, 22);          // 10 + 10 (name) + 2 (Anicount)
    EXPECT_EQ(r->Drop, 5);
    EXPECT_EQ(SumSave::BattleState->exp, 10);
    EXPECT_EQ(SumSave::BattleState->moeny, 10);
}

// The floor acts as a maximum, not as an addition: 1200 stays because it already exceeds 20 * 50 =
// 1000. The unreadable number must cost only its own title's bonus; the other two titles still
// count.
TEST_F(BattleRecord, TitleFloorKeepsAHigherValueAndBadTextsAddNothing) {
    SignedIn();
    AddHero(1, 10);
    HoldTitle("a").NeedL6 = 1190;  // 10 + 1190 = 1200 above the floor of 1000
    auto& timed = HoldTitle("b");
    timed.stdmode = "20";
    timed.Source = "4";
    timed.Reserved = "50";
    auto& broken = HoldTitle("c");
    broken.stdmode = "20";
    broken.Source = "3";
    broken.Reserved = "many";  // not a number: logged, no drop
    const auto r = Build();
    EXPECT_EQ(r->Damage, 1200);
    EXPECT_EQ(r->Drop, 0);
}

// A reward is a text of three numbers: a kind, a target within that kind and an amount. "5 1 100"
// adds 100 to MaxHP, and "12 7 15" adds 15 damage to skill 7, 雷电术. The level reached for a key
// says how many of its rewards count, from the first on.
TEST_F(BattleRecord, AchievementRewardsUpToTheReachedLevel) {
    AddHero(2, 1);  // HP 68, MP 216, magic 1
    SumSave::AllHeroSkills.emplace();
    for (const char* name : {"雷电术", "召唤神兽"}) {
        auto skill = std::make_shared<SkillVO>();
        skill->show_name = name;
        SumSave::AllHeroSkills->push_back(skill);
    }
    SumSave::AllDbAchieves.emplace();
    auto add = [](const std::string& key, std::vector<std::string> rewards) {
        auto a = std::make_shared<db_achieve_VO>();
        a->achieve_value = key;
        a->achieve_rewards = std::move(rewards);
        SumSave::AllDbAchieves->push_back(a);
    };
    add("k1", {"5 1 100", "6 4 7", "11 4 10"});
    add("k2", {"5 2 300", "7 9 4"});
    // The second reward lacks its target and amount. Level 1 for this key ends before it.
    add("k3", {"6 9 50", "9"});
    // No level is set for this key, so its reward must stay out of the record.
    add("k4", {"8 1 6"});
    add("k5", {"12 7 15", "13 15 2"});
    SumSave::user_achieve = std::make_shared<User_Achieve_VO>();
    auto& levels = SumSave::user_achieve->Set_Lv();
    levels["k1"] = 3;
    // The level is larger than the list, so the walk has to stop at the last reward; both rewards
    // count, MP 300 and resistance 4.
    levels["k2"] = 5;  // more than its two rewards
    levels["k3"] = 1;  // only "6 9 50", which adds nothing
    levels["k5"] = 2;
    const auto r = Build();
    EXPECT_EQ(r->MaxHP, 168);          // 68 + 100
    EXPECT_EQ(r->MagicAttack, 8);      // 1 + 7
    EXPECT_EQ(r->AttackSpeed, 110);    // 10 points from 120
    EXPECT_EQ(r->MaxMP, 516);          // 216 + 300
    EXPECT_EQ(r->ysResistance, 4);
    EXPECT_EQ(r->Lucky, 0);
    EXPECT_EQ(r->CritRateValue, 0);
    EXPECT_EQ((*SumSave::AllHeroSkills)[0]->ZodiacDamage, 15.0f);
    EXPECT_EQ((*SumSave::AllHeroSkills)[1]->ZodiacNumber, 2);
    // A second refresh starts the skills' fields from zero again.
    Build();
    // Adding to the values of the first build would give 30 here and 4 below.
    EXPECT_EQ((*SumSave::AllHeroSkills)[0]->ZodiacDamage, 15.0f);
    EXPECT_EQ((*SumSave::AllHeroSkills)[1]->ZodiacNumber, 2);
}

// Each index of a pet's points feeds its own figure at its own rate: 7 points at index 0 give 700
// HP, 3 at index 1 give 150 MP and 4 at index 6 give 12 Damage. Where points are divided, the rest
// is lost before multiplying, so 5 / 2 * 2 is 4. Pet HP joins before the class percentage, hence
// (296 + 700) * 150 / 100.
TEST_F(BattleRecord, PetPointsAndBasicSwordsmanship) {
    AddHero(1, 1);  // HP 296, MP 15, Damage 1
    SumSave::crt_pets.emplace();
    auto small = std::make_shared<user_pet_vo>();
    // Shorter than the 16 entries the rule works with. The build fills the pet's own list up with
    // zeros, which the size check after it relies on.
    small->addlittles = {7, 3, 1};  // HP 700, MP 150, DefMin 1
    auto big = std::make_shared<user_pet_vo>();
    big->addlittles.assign(16, 0);
    big->addlittles[6] = 4;    // Damage 12
    big->addlittles[9] = 40;   // CritRate 40/20 = 2 (39 would give 1)
    big->addlittles[10] = 5;   // CritDamage 5/2*2 = 4
    big->addlittles[12] = 29;  // ysImmune 29/15 = 1
    SumSave::crt_pets->push_back(small);
    SumSave::crt_pets->push_back(big);
    SumSave::AllHeroSkills.emplace();
    // Two skills of the same name: level 3 comes first and decides the Hit bonus, and level 9 must
    // add nothing. The cooldown of 5 is there to show that a build clears the skill fields.
    for (int level : {3, 9}) {
        auto skill = std::make_shared<SkillVO>();
        skill->show_name = "基本剑术";
        skill->expLv = level;
        skill->ZodiacCD = 5;
        SumSave::AllHeroSkills->push_back(skill);
    }
    const auto r = Build();
    EXPECT_EQ(small->addlittles.size(), 16u);
    EXPECT_EQ(small->addlittles[15], 0);
    EXPECT_EQ(r->MaxHP, 1494);       // (296 + 700) * 150 / 100
    EXPECT_EQ(r->MaxMP, 165);
    EXPECT_EQ(r->DefMin, 1);
    EXPECT_EQ(r->Damage, 13);
    EXPECT_EQ(r->CritRate, 7);
    EXPECT_EQ(r->CritDamage, 154);
    EXPECT_EQ(r->ysImmune, 1);
    EXPECT_EQ(r->Hit, 16);           // 10 + 3 + 3, only the first 基本剑术
    EXPECT_EQ((*SumSave::AllHeroSkills)[0]->ZodiacCD, 0.0f);
}

// Obtain_Hero runs through the whole list and adds title income to BattleState on each pass, so 30
// experience from one title becomes 60 with two heroes. Only the record of the last hero, the
// mage, is returned; its own Damage is 0, so the 5 comes from the weapon.
TEST_F(BattleRecord, TwoHeroesGiveTheLastRecordAndTitleIncomeTwice) {
    SignedIn();
    SumSave::BattleState = std::make_shared<StateVO>();
    AddHero(1, 1, "h1");
    AddHero(2, 30, "h2");
    auto& timed = HoldTitle("经验");
    timed.stdmode = "20";
    timed.Source = "2";
    timed.Reserved = "30";
    Wear("Weapon").dc2 = 5;  // counted for the mage's pass as well
    const auto r = Build();
    EXPECT_EQ(r->uid, "h2");
    EXPECT_EQ(r->MaxMP, 1840);
    EXPECT_EQ(r->Damage, 5);
    EXPECT_EQ(SumSave::BattleState->exp, 60);
}

// Fashions are applied in worn order, each overwriting what the one before set. In the second
// build number 2 sets the shield's cooldown again and number 0 behind it clears it.
TEST_F(BattleRecord, LastWornFashionDecidesTheSkillFields) {
    AddHero(1, 1);
    SumSave::AllHeroSkills.emplace();
    auto shield = std::make_shared<SkillVO>();
    shield->show_name = "魔法盾";
    SumSave::AllHeroSkills->push_back(shield);
    Wear("fashion").reserved = 2;  // shield cooldown 10
    Build();
    EXPECT_EQ(shield->ZodiacCD, 10.0f);
    Wear("fashion").reserved = 0;  // clears again
    Build();
    EXPECT_EQ(shield->ZodiacCD, 0.0f);
}

// The account's bonuses need neither a hero nor a signed-in user: these titles belong to another
// owner and zone and still count. The repeated name counts each time, so five titles give 50 Drop.
// The record's regeneration of 40 is also handed on to Reference.
TEST_F(BattleRecord, AccountBonusesOnTopOfAnEmptyHeroList) {
    SumSave::BattleState = std::make_shared<StateVO>();
    SumSave::Reference = std::make_shared<Reference>();
    SumSave::OpenBoolData = std::make_shared<OpenBoolVO>();
    SumSave::MysqlUser = std::make_shared<UserVO>();
    SumSave::MysqlUser->Dispose.Activity = 2;
    // The re-read of the switches comes before the double-experience test.
    Addition::TitleCentre().ReadOpenBool = [] { SumSave::OpenBoolData->shuang = 1; };
    for (const char* name : {"第一神豪", "神豪限时", "Buff免广告", "风暴之力", "第一神豪"}) HoldTitle(name, "other", 9);
    auto given = std::make_shared<crtMaxHeroVO>();
    given->HPHeal = 40;
    const auto r = Addition::AdditionText(given);
    EXPECT_EQ(r, given);
    EXPECT_EQ(r->Drop, 80);  // 5 titles * 10 + activity 10 + new account 20 (no server time yet)
    EXPECT_TRUE(SumSave::isShen);
    EXPECT_TRUE(SumSave::isXShen);
    EXPECT_TRUE(SumSave::isMian);
    EXPECT_EQ(SumSave::BattleState->exp, 400);  // 100 + 200 + 100
    EXPECT_EQ(SumSave::BattleState->moeny, 200);
    EXPECT_EQ(SumSave::BattleState->drop, 80);
    EXPECT_EQ(SumSave::Reference->HPHeal, 40);
}

// The switches read a moment ago serve the record; a read older than a minute is renewed.
TEST_F(BattleRecord, TheSwitchesAreReadAgainOnlyWhenTheLastReadIsOld) {
    auto clock = std::make_shared<engine::FixedDeviceClock>(engine::DateTime{2026, 12, 28, 3, 0, 0});
    engine::DeviceClock::Set(clock);
    int reads = 0;
    // The hook has to note the time of its read. Without that the switches would stay old and each
    // later step would read again.
    Addition::TitleCentre().ReadOpenBool = [&] {
        ++reads;
        SumSave::OpenBoolReadAt = clock->UnixMilliseconds();
    };
    SumSave::BattleState = std::make_shared<StateVO>();
    SumSave::OpenBoolData = std::make_shared<OpenBoolVO>();
    SumSave::OpenBoolReadAt = clock->UnixMilliseconds();
    // laterSeconds counts from the step before, not from the start, while reads is the running
    // total. After the read at 60 s, 30 s more keep it; a further 61 s make it 91 s old and bring
    // the second read.
    struct Step {
        std::int64_t laterSeconds;
        int reads;  // after the record
    };
    for (const Step step : {Step{0, 0}, Step{59, 0}, Step{1, 1}, Step{30, 1}, Step{61, 2}}) {
        clock->AdvanceSeconds(step.laterSeconds);
        Addition::AdditionText(std::make_shared<crtMaxHeroVO>());
        EXPECT_EQ(reads, step.reads) << "after " << step.laterSeconds << " s more";
    }
    // The clock is shared beyond this fixture and Reset has no line for it, so the test takes its
    // own clock out here.
    engine::DeviceClock::Set(nullptr);
}

// The day of registration counts as day 1, so five days later is day 6 and still earns the bonus,
// while six days later is day 7 and no longer does.
TEST_F(BattleRecord, NewAccountBonusOnlyInTheFirstWeek) {
    SumSave::BattleState = std::make_shared<StateVO>();
    SumSave::Reference = std::make_shared<Reference>();
    // Set above the record's own regeneration of 0, to show that Reference keeps the larger value
    // and is not simply overwritten.
    SumSave::Reference->HPHeal = 500;
    // Marks the server time as known. Without it an account counts as new whatever its
    // registration date, as the bonus of 20 in the test with the empty hero list shows.
    SumSave::OpenDateTime = true;
    SumSave::nowTime = engine::DateTime::FromUnixSeconds(1700000000);
    SumSave::UserConsole = std::make_shared<User_Console>();
    SumSave::UserConsole->RegisterDate = SumSave::nowTime.AddDays(-5).ToString();  // day 6
    auto r = Addition::AdditionText(std::make_shared<crtMaxHeroVO>());
    EXPECT_EQ(r->Drop, 20);
    EXPECT_EQ(SumSave::BattleState->exp, 100);
    EXPECT_EQ(SumSave::BattleState->drop, 20);
    EXPECT_EQ(SumSave::Reference->HPHeal, 500);  // the larger stays
    EXPECT_FALSE(SumSave::isShen);

    // A new object, because the 100 experience of the first call would otherwise still be there.
    // The 3 put into drop must survive a call that earns no Drop.
    SumSave::BattleState = std::make_shared<StateVO>();
    SumSave::BattleState->drop = 3;
    SumSave::UserConsole->RegisterDate = SumSave::nowTime.AddDays(-6).ToString();  // day 7
    r = Addition::AdditionText(std::make_shared<crtMaxHeroVO>());
    EXPECT_EQ(r->Drop, 0);
    EXPECT_EQ(SumSave::BattleState->exp, 0);
    EXPECT_EQ(SumSave::BattleState->drop, 3);
}

} // namespace
