#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class crtMaxHeroVO;
class SkillVO;

// The arithmetic of a fight: cadence, damage rolls, skill numbers, kill rewards and drop lines.
// Plain functions over records; every draw comes from engine::Random, in the order the unit
// components evaluate their conditions, so a seed replays a fight.
namespace battle::rules {

// ---- cadence
// One charge step of a front unit: below the attack speed the charge gains 3; at or above it the
// unit is ready. Returns whether it is ready now.
bool CadenceStep(float& charge, int attackSpeed);

// ---- monster hits a hero-side unit
struct MonsterHit {
    bool magic = false;
    bool critical = false;
    double damage = 0.0;  // after resistance and reduction, not rounded
};
// The roll of a monster with record `monster` and flat bonus `unitDamage` against the victim's
// record and unit state (`victimDef` defence bonus, `victimRedDrop` reduction percent).
// Draws: the physical attack (magic attacks draw none), the defence, the critical chance.
MonsterHit MonsterDamage(const crtMaxHeroVO& monster, int unitDamage, const crtMaxHeroVO& victim, int victimDef,
                         int victimRedDrop);
// Damage left after a resistance r (counts as min(65, r) from 1 on) plus a reduction percent.
double AfterReduction(double damage, int resistance, int redDrop);

// ---- hero-side unit hits a monster
enum class HitKind { Hit, Miss, Critical };
struct HeroHit {
    HitKind kind = HitKind::Hit;
    double damage = 0.0;     // c of the roll; 1 for a miss
    bool paralyses = false;  // the monster loses one more turn
};
// Luck share of the attack range in percent: 5 x Lucky up to 8, else 100.
int LuckShare(int lucky);
// The roll of `attacker` (a hero, pet or summon) against monster record `monster` whose unit has
// lost `monsterUnitDef` defence to poison and holds `monsterParalysis` lost turns. `skill` is null
// for a base attack; `demonTower` adds the tower terms. Draws in order: attack, defence, tower
// extra, skill percent, miss (only when the attacker's Hit is lower), critical, paralysis (only
// when the attacker paralyses and the monster is at 2 or less).
HeroHit HeroDamage(const crtMaxHeroVO& attacker, const crtMaxHeroVO& monster, int monsterUnitDef,
                   int monsterParalysis, const SkillVO* skill, bool demonTower);

// ---- the wild-map boss fight
// Luck share of the wild map: 100 at Lucky 9 only, else 5 x Lucky.
int RiskLuckShare(int lucky);
// A wild-map hero-side hit on an enemy (whose unit has lost `enemyUnitDef` defence to poison): as
// HeroDamage, with the wild-map luck share, mage and Taoist x 1.2, no Double and no paralysis;
// the tower extra lifts every class by its Hit_Damage percent. A hit (not a miss) is a whole
// number held at the enemy's MaxMP when that is 1 or more.
HeroHit RiskHeroDamage(const crtMaxHeroVO& attacker, const crtMaxHeroVO& enemy, int enemyUnitDef, const SkillVO* skill,
                       bool demonTower);
// Damage left after a resistance r: lowered by r percent, to 35 percent at the least.
double RiskAfterResistance(double damage, int resistance);
// A wild-map enemy's hit: max(1, attack - defence) plus the unit's growing bonus, one critical
// roll, then the victim's resistance. The victim's unit defence plays no part.
MonsterHit RiskMonsterDamage(const crtMaxHeroVO& enemy, int unitDamage, const crtMaxHeroVO& victim);
// Speed bar maximum of a wild-map hero or shadow: max(20, B - AttackSpeed), B 70 for a mage, 40
// for a warrior, 60 otherwise.
int RiskSpeedBar(int type, int attackSpeed);

// ---- skills
// Targets and hits of an attacking skill by its EffectType (0 targets: no attack).
struct SkillReach {
    int targets = 0;
    int hits = 0;
};
SkillReach SkillTargets(const SkillVO& skill);
// Whether casting the skill does anything in a fight for a hero of class `type`: an attack, a
// heal, the Taoist's poison, a summon or a guard. A skill that only lifts the hero's record (a
// passive skill such as 基本剑术) has none, and casting it would only spend the hero's turn.
bool HasBattleAction(const SkillVO& skill, int type);
// MP cost: (100 - Suits[1] - Hit_Point_Willpower) x BattleSpell / 100, at least 1.
int SkillCost(const crtMaxHeroVO& caster, int battleSpell);
// Full cool-down in seconds: Delay / 10 less ZodiacCD percent, 0 at most.
float FullCoolDown(const SkillVO& skill);
// The battle numbers of a hero skill from its level: BattleSpell, minDamage, maxDamage, CD.
void BattleNumbers(SkillVO& skill);
// A decimal from minDamage to maxDamage x (1 + ZodiacDamage / 100), both ends included.
float SkillFactor(const SkillVO& skill);
// A draw between TaoismMin and Taoism (either order; equal bounds give that bound).
int TaoismDraw(const crtMaxHeroVO& caster);

// ---- rewards
// Experience a kill gives: Exp x rate / 100 in 64 bits, fraction cut.
std::int64_t KillExperience(std::int64_t exp, int rate);
// Whether a hero of level `lv` holding `exp` has filled the level's bar (a level whose table entry
// is 0 or less never fills).
bool LevelReached(int lv, std::int64_t exp);
// Loot rolls of a boss: 5 to 14, or 6 to 15 with the tycoon titles.
int BossRolls(bool tycoon);

// ---- drop lines ("1/200 金币 500": a chance field of which the second number N counts, the item,
// for gold an amount)
struct DropLine {
    bool valid = false;  // the line has a chance field of two numbers
    int chance = 0;      // N
    std::string item;
    int amount = 0;
};
DropLine ParseDropLine(std::string_view line);
// A draw from 0 to N - 1 below drop / 3 + 20.
bool DropSucceeds(int chance, int drop);
// Whether a line can ever succeed (so a boss loop over only such lines would never end).
bool DropCanSucceed(const DropLine& line, int drop);

}  // namespace battle::rules
