/*
 * Checks the battle arithmetic as worked examples, without a scene: each case supplies records and
 * scripted draws and states the expected result. The ranges asked for are compared too, in order,
 * because an extra, missing or swapped draw would shift all later random results of a seeded
 * fight. RandomScope puts the script in place of the process-wide source for one case. The hero
 * and monster tables cover the normal fight, and the Risk tests cover the wild map, whose rules
 * for luck, caps and rounding differ.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "game/battle/rules/BattleRules.h"
#include "game/model/SkillVO.h"
#include "game/model/crtMaxHeroVO.h"
#include "game/battle/rules/RecordingRandom.h"

namespace {

using battle::rules::HitKind;
using battletest::RecordingRandom;

// Installs a source for the length of a block. The destructor sets nullptr and does not restore an
// earlier source, so scopes must not be nested.
class RandomScope {
public:
    // The body passes the member, since r has already been moved from at that point.
    explicit RandomScope(std::shared_ptr<RecordingRandom> r) : random(std::move(r)) { engine::Random::SetSource(random); }
    ~RandomScope() { engine::Random::SetSource(nullptr); }
    std::shared_ptr<RecordingRandom> random;
};

// Type 1 draws from the physical attack range and type 2 from the magic one; the kind separates
// players, summons, pets and monsters.
crtMaxHeroVO Unit(int type, MonsterTypes kind = MonsterTypes::player) {
    crtMaxHeroVO r;
    r.Type = type;
    r.monsterTypes = kind;
    return r;
}

// ---- the monster's roll against a hero-side unit

struct MonsterCase {
    const char* what;
    crtMaxHeroVO monster;
    int unitDamage;
    crtMaxHeroVO victim;
    // victimDef is subtracted along with the drawn defence, as in 15 + 5 - 5 - 3 = 12.
    // victimRedDrop is a percentage that is added to the victim's own reduction before it is
    // applied.
    int victimDef;
    int victimRedDrop;
    std::vector<int> ints;
    std::vector<std::string> draws;
    bool critical;
    double damage;
};

// The low end is included and the high end is not, so 10 and 20 draw from 10 to 19. A monster's
// critDamage is the whole percentage: 150 means x1.5.
crtMaxHeroVO Physical(int low, int high, int critRate = 0, int critDamage = 0) {
    crtMaxHeroVO m = Unit(0, MonsterTypes::Nothing);
    m.DamageMin = low;
    m.Damage = high;
    m.CritRate = critRate;
    m.CritDamage = critDamage;
    return m;
}

// A range such as 5 to 6 leaves a single possible value but still costs a draw.
crtMaxHeroVO Victim(int defMin, int def, int magicDefMin = 0, int magicDef = 0, int immune = 0, int resistance = 0) {
    crtMaxHeroVO v = Unit(1);
    v.DefMin = defMin;
    v.Def = def;
    v.MagicDefMin = magicDefMin;
    v.MagicDef = magicDef;
    v.ysImmune = immune;
    v.ysResistance = resistance;
    return v;
}

TEST(MonsterDamageTest, WorkedCases) {
    crtMaxHeroVO magic = Physical(0, 200, 20, 150);
    // The magic attack is taken as it stands, so just defence and critical are drawn: 300 - 120 =
    // 180, x1.5 = 270. Resistance 80 counts as 65, and with the reduction of 30 that is 95 percent
    // off, leaving 13.5. The two percentages are added, not applied one after the other.
    magic.MagicAttack = 300;
    const std::vector<MonsterCase> cases = {
        {"attack 15 of 10..19 less defence 5", Physical(10, 20), 0, Victim(5, 6), 0, 0, {15, 5, 50},
         {"int[10,20)", "int[5,6)", "int[0,100)"}, false, 10.0f},
        {"unit bonus 5 less the victim's defence bonus 3", Physical(10, 20), 5, Victim(5, 6), 3, 0, {15, 5, 50},
         {"int[10,20)", "int[5,6)", "int[0,100)"}, false, 12.0f},
        {"magic attacks with 300 undrawn; crit x1.5; resistance 80 counts 65, reduction 30",
         magic, 0, Victim(0, 0, 100, 150, 0, 80), 0, 30, {120, 10},
         {"int[100,150)", "int[0,100)"}, true, 13.5f},
        {"reduction of 100 percent or more deals nothing", Physical(10, 20), 0, Victim(5, 6, 0, 0, 80), 0, 40,
         {15, 5, 50}, {"int[10,20)", "int[5,6)", "int[0,100)"}, false, 0.0f},
        {"never below 1 before resistance, crit included", Physical(10, 11, 100, 50), 0, Victim(50, 51), 0, 0,
         {10, 50, 0}, {"int[10,11)", "int[50,51)", "int[0,100)"}, true, 1.0f},
    };
    for (const MonsterCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto random = std::make_shared<RecordingRandom>();
        for (int v : c.ints) random->ints.push_back(v);
        RandomScope scope(random);
        const auto hit = battle::rules::MonsterDamage(c.monster, c.unitDamage, c.victim, c.victimDef, c.victimRedDrop);
        // Comparing the ranges catches a rule that reaches the right damage through different
        // draws.
        EXPECT_EQ(random->draws, c.draws);
        EXPECT_EQ(hit.critical, c.critical);
        EXPECT_FLOAT_EQ(hit.damage, c.damage);
    }
}

// ---- a hero-side unit's roll against a monster

struct HeroCase {
    const char* what;
    crtMaxHeroVO attacker;
    crtMaxHeroVO monster;
    // Defence the monster has lost is added to the damage: 170 - 25 + 7 = 152.
    int monsterUnitDef;
    // Counts the turns already lost to paralysis; at 3 the paralysis draw is no longer made.
    int monsterParalysis;
    std::shared_ptr<SkillVO> skill;
    bool tower;
    std::vector<int> ints;
    std::vector<std::string> draws;
    HitKind kind;
    double damage;
    bool paralyses;
};

// Luck lifts the low end of the attack range by a share of its width. Luck 8 gives 40 percent, so
// 100 to 200 becomes 140 to 200; luck 9 gives the full width, which leaves nothing to draw. Here
// critDamage is added to 100, so 50 means x1.5.
crtMaxHeroVO Warrior(int lucky, int low = 100, int high = 200) {
    crtMaxHeroVO a = Unit(1);
    a.Lucky = lucky;
    a.DamageMin = low;
    a.Damage = high;
    a.Hit = 10;
    a.CritRate = 10;
    a.CritDamage = 50;
    return a;
}

// The default hit of 5 is below the attackers' 10, so no accuracy draw is made. A hit of 20 adds
// one before the critical draw, and a miss then skips the critical.
crtMaxHeroVO Target(int hit = 5) {
    crtMaxHeroVO m = Victim(20, 30, 40, 60);
    m.monsterTypes = MonsterTypes::Nothing;
    m.Hit = hit;
    return m;
}

// The range is a percentage of the damage: a draw of 120 means x1.2.
std::shared_ptr<SkillVO> Skill(int low, int high) {
    auto s = std::make_shared<SkillVO>();
    s->minDamage = low;
    s->maxDamage = high;
    return s;
}

TEST(HeroDamageTest, WorkedCases) {
    // In the tower case this gives 150 - 50 = 100, x1.5 + 10 = 160, then x1.2 twice = 230.4, one
    // of the two coming from Double. The critical adds 50 + 10 percent, and x1.6 makes 368.64.
    crtMaxHeroVO mage = Unit(2);
    mage.MagicAttackMin = 100;
    mage.MagicAttack = 200;
    mage.Double = 20;
    mage.Hit = 10;
    mage.CritRate = 50;
    mage.CritDamage = 50;
    mage.Hit_Damage_Mc = 10;
    mage.Hit_Damage_Mc2 = 20;
    mage.Hit_Damage_CritDamge = 10;
    // The lost defence is added before the skill percentage: (80 - 25 + 5) x 1.2 = 72. The
    // paralysis draw comes last, and 29 is just below the 30 needed.
    crtMaxHeroVO summon = Unit(11, MonsterTypes::Call);
    summon.DamageMin = 50;
    summon.Damage = 100;
    summon.Hit = 10;
    summon.paralysis = 30;
    // A pet of type 2 first makes the mage's two draws and then throws the result away: 15 and 45
    // have no effect, and 105 - 50 = 55 counts. Leaving out the unused draws would shift the
    // sequence.
    crtMaxHeroVO pet = Unit(2, MonsterTypes::Pet);
    pet.MagicAttackMin = 10;
    pet.MagicAttack = 20;
    pet.DamageMin = 100;
    pet.Damage = 110;
    pet.Hit = 10;
    const std::vector<HeroCase> cases = {
        {"luck 8: attack from 140 to 199 less defence", Warrior(8), Target(), 0, 0, nullptr, false, {170, 25, 99},
         {"int[140,200)", "int[20,30)", "int[0,100)"}, HitKind::Hit, 145.0f, false},
        {"luck 9: the attack is always 200 and draws nothing", Warrior(9), Target(), 0, 0, nullptr, false, {25, 99},
         {"int[20,30)", "int[0,100)"}, HitKind::Hit, 175.0f, false},
        {"critical adds CritDamage percent to 100", Warrior(8), Target(), 0, 0, nullptr, false, {170, 25, 9},
         {"int[140,200)", "int[20,30)", "int[0,100)"}, HitKind::Critical, 217.5f, false},
        {"poison's lost defence comes back as damage", Warrior(8), Target(), 7, 0, nullptr, false, {170, 25, 99},
         {"int[140,200)", "int[20,30)", "int[0,100)"}, HitKind::Hit, 152.0f, false},
        {"mage in the tower: (150-50) x1.5 + 10, x1.2, x1.2, crit +60 percent", mage, Target(), 0, 0, nullptr, true,
         {150, 50, 10, 0}, {"int[100,200)", "int[40,60)", "int[10,20)", "int[0,100)"}, HitKind::Critical,
         368.64f, false},
        {"lower Hit: a draw below 90 misses for 1", Warrior(8), Target(20), 0, 0, nullptr, false, {170, 25, 89},
         {"int[140,200)", "int[20,30)", "int[0,100)"}, HitKind::Miss, 1.0f, false},
        {"lower Hit: a draw of 90 hits", Warrior(8), Target(20), 0, 0, nullptr, false, {170, 25, 90, 99},
         {"int[140,200)", "int[20,30)", "int[0,100)", "int[0,100)"}, HitKind::Hit, 145.0f, false},
        {"physical summon: own range less defence, skill percent, paralysis", summon, Target(), 5, 2, Skill(100, 150),
         false, {80, 25, 120, 50, 29},
         {"int[50,100)", "int[20,30)", "int[100,150)", "int[0,100)", "int[0,100)"}, HitKind::Hit, 72.0f, true},
        {"no paralysis draw once the monster has lost 3 turns", summon, Target(), 0, 3, nullptr, false, {80, 20, 50},
         {"int[50,100)", "int[20,30)", "int[0,100)"}, HitKind::Hit, 60.0f, false},
        {"a magic pet draws as a mage first, then replaces it with its own range", pet, Target(), 0, 0, nullptr, false,
         {15, 45, 105, 50, 99},
         {"int[10,20)", "int[40,60)", "int[100,110)", "int[40,60)", "int[0,100)"}, HitKind::Hit, 55.0f, false},
        {"never below 1", Warrior(8, 10, 11), Target(), 0, 0, nullptr, false, {10, 25, 99},
         {"int[10,11)", "int[20,30)", "int[0,100)"},
         HitKind::Hit, 1.0f, false},
        // Past 2^24 a single-precision damage would round to an even number.
        {"a hit past 2^24 keeps every unit", Warrior(9, 33554400, 33554434), Target(), 0, 0, nullptr, false, {25, 99},
         {"int[20,30)", "int[0,100)"}, HitKind::Hit, 33554409.0, false},
    };
    for (const HeroCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto random = std::make_shared<RecordingRandom>();
        for (int v : c.ints) random->ints.push_back(v);
        RandomScope scope(random);
        const auto hit = battle::rules::HeroDamage(c.attacker, c.monster, c.monsterUnitDef, c.monsterParalysis,
                                                   c.skill.get(), c.tower);
        EXPECT_EQ(random->draws, c.draws);
        EXPECT_EQ(hit.kind, c.kind);
        // The tolerance covers fractions such as 368.64 but is still far below the error of 1 that
        // the largest case looks for.
        EXPECT_NEAR(hit.damage, c.damage, 0.01);
        EXPECT_EQ(hit.paralyses, c.paralyses);
        // An empty queue proves that the whole script was used.
        EXPECT_TRUE(random->ints.empty());
    }
}

TEST(SkillNumbersTest, CostCoolDownAndDamage) {
    crtMaxHeroVO caster;
    // The two discounts are added: 10 + 20 = 30 percent off, so 50 costs 35. At 99 percent off the
    // exact cost would be 0.5, and the result is 1, not 0.
    caster.Suits[1] = 10;
    caster.Hit_Point_Willpower = 20;
    EXPECT_EQ(battle::rules::SkillCost(caster, 50), 35);
    EXPECT_EQ(battle::rules::SkillCost(caster, 40), 28);
    caster.Suits[1] = 49;
    caster.Hit_Point_Willpower = 50;
    EXPECT_EQ(battle::rules::SkillCost(caster, 50), 1);

    struct Level {
        int expLv;
        int maxDamage;
    };
    // Each level adds DefMaxPower: 100 + 3 x 10 = 130. The higher levels also get a multiplier:
    // 140 x 1.2 = 168 at level 4 and 200 x 2 = 400 at level 10.
    for (const Level& l : {Level{3, 130}, Level{4, 168}, Level{10, 400}}) {
        SkillVO s;
        s.MaxPower = 100;
        s.DefMaxPower = 10;
        s.expLv = l.expLv;
        battle::rules::BattleNumbers(s);
        EXPECT_EQ(s.maxDamage, l.maxDamage) << "level " << l.expLv;
    }
    SkillVO s;
    // Delay is in tenths of a second: 5.5 less 20 percent is 4.4. A reduction of 100 percent gives
    // exactly 0.
    s.Delay = 55;
    s.ZodiacCD = 20;
    EXPECT_FLOAT_EQ(battle::rules::FullCoolDown(s), 4.4f);
    s.ZodiacCD = 100;
    EXPECT_EQ(battle::rules::FullCoolDown(s), 0.0f);
}

// A passive skill in a battle slot is never cast: casting it would only spend the hero's turn.
TEST(SkillNumbersTest, OnlySkillsThatDoSomethingInAFightAreCast) {
    struct Case {
        const char* show_name;
        // The class is passed beside the skill because the answer can depend on it: 召唤神兽 acts for
        // class 3 and not for class 2.
        int effectType, effect, type;
        bool acts;
    };
    const Case cases[] = {
        {"基础战技", 5, 1, 1, false},   // lifts the record only
        {"召唤骷髅", 5, 0, 3, false},   // its creatures come with the bar, not with a cast
        {"召唤神兽", 5, 0, 3, true},    {"召唤神兽", 5, 0, 2, false},
        {"魔法盾", 5, 9, 2, true},      {"神圣战甲术", 5, 5, 3, true},
        {"施毒术", 6, 2, 3, true},      {"施毒术", 6, 2, 1, false},
        {"治愈术", 4, 1, 3, true},      {"雷电术", 1, 0, 2, true},
        {"半月弯刀", 2, 3, 1, true},    {"烈火剑法", 3, 2, 1, true},
        {"冰咆哮", 7, 0, 2, true},      {"不明", 0, 0, 1, false},
    };
    for (const Case& c : cases) {
        SkillVO skill;
        skill.show_name = c.show_name;
        skill.EffectType = c.effectType;
        skill.Effect = c.effect;
        EXPECT_EQ(battle::rules::HasBattleAction(skill, c.type), c.acts) << c.show_name << " class " << c.type;
    }
}

TEST(KillRewardTest, ExperienceAndBossRolls) {
    EXPECT_EQ(battle::rules::KillExperience(500, 150), 750);
    EXPECT_EQ(battle::rules::KillExperience(500, 33), 165);
    auto random = std::make_shared<RecordingRandom>();
    // The scripted values are the lowest of the first range and the highest of the second, as the
    // upper bounds 15 and 16 are excluded.
    random->Ints({5, 15});
    RandomScope scope(random);
    EXPECT_EQ(battle::rules::BossRolls(false), 5);
    EXPECT_EQ(battle::rules::BossRolls(true), 15);
    EXPECT_EQ(random->draws, (std::vector<std::string>{"int[5,15)", "int[6,16)"}));
}

TEST(DropLineTest, Parsing) {
    const auto gold = battle::rules::ParseDropLine("1/200 金币 500");
    EXPECT_TRUE(gold.valid);
    EXPECT_EQ(gold.chance, 200);
    EXPECT_EQ(gold.item, "金币");
    EXPECT_EQ(gold.amount, 500);
    // These fail for different reasons: no text, no fraction, a chance that is not a number, and a
    // chance that is absent.
    for (const char* bad : {"", "200 金币", "1/x 金币", "1/ 金币"}) {
        EXPECT_FALSE(battle::rules::ParseDropLine(bad).valid) << bad;
    }
    // At drop 0 there are 20 winning draws in 200; at -60 there are -60 / 3 + 20 = 0, so the line
    // can never drop.
    EXPECT_TRUE(battle::rules::DropCanSucceed(gold, 0));
    EXPECT_FALSE(battle::rules::DropCanSucceed(gold, -60));
}

}  // namespace

// ---- the wild-map boss fight

TEST(RiskDamageTest, HeroHitsOfTheWildMap) {
    crtMaxHeroVO mage = Unit(2);
    mage.MagicAttackMin = 100;
    mage.MagicAttack = 200;
    mage.Double = 50;  // not applied in the wild map
    mage.Hit = 10;
    // Luck 10 lifts the low end by half the width, from 100 to 150, which is why the expected
    // range starts at 150.
    mage.Lucky = 10;
    crtMaxHeroVO paralyser = Warrior(9);
    paralyser.paralysis = 100;
    crtMaxHeroVO capped = Target();
    // In the wild map the enemy's MaxMP caps a single hit: 5030 - 25 = 5005 becomes 3000. The
    // other targets leave it unset and take the full damage.
    capped.MaxMP = 3000;
    crtMaxHeroVO strong = Warrior(9, 5000, 5030);
    const std::vector<HeroCase> cases = {
        {"luck 10 gives 50, below the 100 of luck 9: mage (150 - 50) x 1.2, no Double", mage, Target(), 0, 0, nullptr,
         false, {150, 50, 99}, {"int[150,200)", "int[40,60)", "int[0,100)"}, HitKind::Hit, 120.0f, false},
        {"luck 9: the attack is always the top", Warrior(9), Target(), 0, 0, nullptr, false, {25, 99},
         {"int[20,30)", "int[0,100)"}, HitKind::Hit, 175.0f, false},
        {"no paralysis in the wild map", paralyser, Target(), 0, 0, nullptr, false, {25, 99},
         {"int[20,30)", "int[0,100)"}, HitKind::Hit, 175.0f, false},
        {"a hit of 5000 on an enemy capped at 3000 deals 3000", strong, capped, 0, 0, nullptr, false, {25, 99},
         {"int[20,30)", "int[0,100)"}, HitKind::Hit, 3000.0f, false},
        {"a whole number: the fraction of the critical is cut", Warrior(9), Target(), 0, 0, nullptr, false, {25, 0},
         {"int[20,30)", "int[0,100)"}, HitKind::Critical, 262.0f, false},
    };
    for (const HeroCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto random = std::make_shared<RecordingRandom>();
        for (int v : c.ints) random->ints.push_back(v);
        RandomScope scope(random);
        // RiskHeroDamage takes no paralysis count, so that column of the table is unused here. The
        // critical case gives 175 x 1.5 = 262.5, cut to 262.
        const auto hit = battle::rules::RiskHeroDamage(c.attacker, c.monster, c.monsterUnitDef, c.skill.get(), c.tower);
        EXPECT_EQ(random->draws, c.draws);
        EXPECT_EQ(hit.kind, c.kind);
        EXPECT_NEAR(hit.damage, c.damage, 0.01f);
        EXPECT_FALSE(hit.paralyses);
        EXPECT_TRUE(random->ints.empty());
    }
    // The share does not rise steadily with luck: 9 is the peak and 10 falls back to 50, so a test
    // for "9 or more" would be wrong.
    EXPECT_EQ(battle::rules::RiskLuckShare(9), 100);
    EXPECT_EQ(battle::rules::RiskLuckShare(10), 50);
    EXPECT_EQ(battle::rules::RiskLuckShare(8), 40);
}

TEST(RiskDamageTest, EnemyHitsAndResistance) {
    // Resistance lowers by its percent but never below 35 percent.
    EXPECT_FLOAT_EQ(battle::rules::RiskAfterResistance(1000.0f, 40), 600.0f);
    // Resistance stops counting at 65 percent, so 80 still lets 350 of 1000 through.
    EXPECT_FLOAT_EQ(battle::rules::RiskAfterResistance(1000.0f, 80), 350.0f);
    EXPECT_FLOAT_EQ(battle::rules::RiskAfterResistance(1000.0f, 0), 1000.0f);

    // max(1, attack - defence) plus the unit's growing bonus; the victim's unit defence plays no part.
    auto random = std::make_shared<RecordingRandom>();
    random->ints = {150, 25, 99};
    RandomScope scope(random);
    // The defence comes off first and the bonus of 300 is added afterwards: 150 - 25 + 300 = 425,
    // and 40 percent resistance leaves 255.
    const auto hit = battle::rules::RiskMonsterDamage(Physical(100, 200, 10, 300), 300, Victim(20, 30, 0, 0, 40));
    EXPECT_EQ(random->draws, (std::vector<std::string>{"int[100,200)", "int[20,30)", "int[0,100)"}));
    EXPECT_FALSE(hit.critical);
    EXPECT_FLOAT_EQ(hit.damage, (125.0f + 300.0f) * 0.6f);
    // The first three values are used up, so the script is simply refilled. The floor of 1 applies
    // before the critical: 150 - 160 becomes 1, and 300 percent of that is 3.
    random->ints = {150, 160, 0};
    const auto crit = battle::rules::RiskMonsterDamage(Physical(100, 200, 10, 300), 0, Victim(150, 170));
    EXPECT_TRUE(crit.critical);
    EXPECT_FLOAT_EQ(crit.damage, 3.0f);  // max(1, -10) x 300 percent

    EXPECT_EQ(battle::rules::RiskSpeedBar(2, 30), 40);
    EXPECT_EQ(battle::rules::RiskSpeedBar(1, 30), 20);
    EXPECT_EQ(battle::rules::RiskSpeedBar(3, 10), 50);
}
