/*
 * Computes the numbers of a fight: turn cadence, damage both ways, skill reach, cost and cooldown,
 * experience and drops. The functions keep no state of their own; they read the stats passed in,
 * draw from Random and return a result for the caller to apply. HeroDamage and RiskHeroDamage
 * share HeroHitWith, which a HeroFormula switches between stage and wild-map rules. BattleNumbers
 * has to fill a skill's minDamage and maxDamage before the hit and healing formulas can use them.
 */
#include "game/battle/rules/BattleRules.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "engine/Random.h"
#include "game/heroes/rules/AddLv.h"
#include "game/model/SkillVO.h"
#include "game/model/crtMaxHeroVO.h"

using engine::Random;

namespace battle::rules {

// Returns true without lowering charge, so the caller must reset it or each later call is true as
// well. With attackSpeed 10 and charge 0, four calls raise it to 12 and the fifth returns true.
bool CadenceStep(float& charge, int attackSpeed) {
    if (charge < static_cast<float>(attackSpeed)) {
        charge += 3.0f;
        return false;
    }
    return true;
}

double AfterReduction(double damage, int resistance, int redDrop) {
    // Only the resistance is capped at 65; redDrop is added afterwards. Resistance 80 with redDrop
    // 20 takes off 85 percent, so 200 becomes 30, and a total of 100 or more blocks the hit
    // entirely.
    const int counted = resistance >= 1 ? std::min(65, resistance) : 0;
    const int t = counted + redDrop;
    if (t >= 100) return 0.0;
    return damage * static_cast<double>(100 - t) / 100.0;
}

MonsterHit MonsterDamage(const crtMaxHeroVO& monster, int unitDamage, const crtMaxHeroVO& victim, int victimDef,
                         int victimRedDrop) {
    MonsterHit hit;
    hit.magic = monster.MagicAttack > monster.Damage;
    // A magic hit uses the full MagicAttack, while a physical one is drawn from its range.
    const int attack = hit.magic ? monster.MagicAttack : Random::Range(monster.DamageMin, monster.Damage);
    const int defence = hit.magic ? Random::Range(victim.MagicDefMin, victim.MagicDef)
                                  : Random::Range(victim.DefMin, victim.Def);
    double d = std::max(1.0, static_cast<double>((attack - defence) + (unitDamage - victimDef)));
    if (Random::Range(0, 100) < monster.CritRate) {
        hit.critical = true;
        // CritDamage is the whole percentage here, so 150 turns 60 into 90. The floor of 1 comes
        // before the reduction, so the final damage can still fall below 1.
        d = std::max(1.0, d * static_cast<double>(monster.CritDamage) / 100.0);
    }
    hit.damage = AfterReduction(d, hit.magic ? victim.ysResistance : victim.ysImmune, victimRedDrop);
    return hit;
}

// Lucky 8 gives 40 percent and anything above gives 100. On the wild map 10 drops back to 50.
int LuckShare(int lucky) { return lucky <= 8 ? 5 * lucky : 100; }

int RiskLuckShare(int lucky) { return lucky == 9 ? 100 : 5 * lucky; }

namespace {

// attack - defence of one class, as a decimal. A luck share above 100 would lift the attack's
// lower bound past its upper one; the attack then stays at the upper bound.
double ClassAttack(int low, int high, int luck, int defLow, int defHigh) {
    // Luck lifts the lower bound of the draw: 100 to 200 with a share of 40 draws from 140 up. The
    // result may be negative; HeroHitWith raises it to 1 later.
    const int from = low + (high - low) * luck / 100;
    const int attack = Random::Range(std::min(from, high), high);
    return static_cast<double>(attack - Random::Range(defLow, defHigh));
}

double PercentOf(double value, int percent) { return value * static_cast<double>(percent) / 100.0; }

// What separates the wild-map hit from the stage hit.
struct HeroFormula {
    bool wild = false;  // luck share 100 only at 9, magic x 1.2, no Double, no paralysis
};

// The demon tower's extra range of the attacker's class.
double TowerExtra(const crtMaxHeroVO& a) {
    switch (a.Type) {
        case 1: return static_cast<double>(Random::Range(a.Hit_Damage_Dc, a.Hit_Damage_Dc2));
        case 2: return static_cast<double>(Random::Range(a.Hit_Damage_Mc, a.Hit_Damage_Mc2));
        case 3: return static_cast<double>(Random::Range(a.Hit_Damage_Sc, a.Hit_Damage_Sc2));
        default: return 0.0;
    }
}

// The order matters: class value, tower bonus, pet override, skill percentage, floor of 1, then
// miss, critical and paralysis. Each step works on the result of the one before.
HeroHit HeroHitWith(const crtMaxHeroVO& a, const crtMaxHeroVO& m, int monsterUnitDef, int monsterParalysis,
                    const SkillVO* skill, bool demonTower, HeroFormula f) {
    const int luck = f.wild ? RiskLuckShare(a.Lucky) : LuckShare(a.Lucky);
    const int magicPercent = f.wild ? 120 : 150;
    double value = 0.0;
    switch (a.Type) {
        case 1: value = ClassAttack(a.DamageMin, a.Damage, luck, m.DefMin, m.Def); break;
        case 2: value = PercentOf(ClassAttack(a.MagicAttackMin, a.MagicAttack, luck, m.MagicDefMin, m.MagicDef), magicPercent); break;
        case 3: value = PercentOf(ClassAttack(a.TaoismMin, a.Taoism, luck, m.MagicDefMin, m.MagicDef), magicPercent); break;
        default: break;
    }
    if (demonTower && a.Type >= 1 && a.Type <= 3) {
        if (f.wild) {
            value = PercentOf(value + TowerExtra(a), 100 + a.Hit_Damage_Damage);
        } else if (a.Type == 1) {
            value += TowerExtra(a);
        } else {
            value = PercentOf(value + TowerExtra(a), 100 + a.Double);
        }
    }
    double b = f.wild ? value : PercentOf(value, 100 + a.Double);
    const bool pet = a.monsterTypes == MonsterTypes::Pet;
    const bool physical = a.Type == 11 || (pet && a.Type == 1);
    const bool magical = a.Type == 12 || (pet && a.Type == 2);
    // Replaces the value so far, so luck, tower extra and Double have no effect for these units. A
    // pet of Type 3 is not covered and keeps its class value.
    if (physical || magical) {
        const int attack = Random::Range(a.DamageMin, a.Damage);
        const int defence = physical ? Random::Range(m.DefMin, m.Def) : Random::Range(m.MagicDefMin, m.MagicDef);
        b = static_cast<double>(attack - defence);
    }
    b += static_cast<double>(monsterUnitDef);
    if (skill != nullptr) {
        // The skill range is a percentage: 200 with a draw of 150 gives 300, and a tower skill
        // bonus of 20 makes it 360.
        b = PercentOf(b, Random::Range(skill->minDamage, skill->maxDamage));
        if (demonTower) b = PercentOf(b, 100 + a.Hit_Damage_SkillDamge);
    }
    HeroHit hit;
    hit.damage = std::max(1.0, b);
    // Only an attacker with less Hit than the target can miss, and then about nine times in ten. A
    // miss returns here, so it can be neither critical nor paralysing.
    if (a.Hit < m.Hit && Random::Range(0, 100) < 90) {
        hit.kind = HitKind::Miss;
        hit.damage = 1.0;
        return hit;
    }
    if (Random::Range(0, 100) < a.CritRate) {
        hit.kind = HitKind::Critical;
        // A hero's CritDamage is added to 100, unlike a monster's: 50 means one and a half times
        // the damage.
        hit.damage = std::max(1.0, PercentOf(hit.damage, 100 + a.CritDamage + (demonTower ? a.Hit_Damage_CritDamge : 0)));
    }
    // A target with more than 2 paralysis is not paralysed again. The flag merely reports the
    // outcome; the caller has to apply it.
    if (!f.wild && a.paralysis >= 1 && monsterParalysis <= 2 && Random::Range(0, 100) < a.paralysis) hit.paralyses = true;
    return hit;
}

}  // namespace

HeroHit HeroDamage(const crtMaxHeroVO& a, const crtMaxHeroVO& m, int monsterUnitDef, int monsterParalysis,
                   const SkillVO* skill, bool demonTower) {
    return HeroHitWith(a, m, monsterUnitDef, monsterParalysis, skill, demonTower, HeroFormula{});
}

HeroHit RiskHeroDamage(const crtMaxHeroVO& a, const crtMaxHeroVO& enemy, int enemyUnitDef, const SkillVO* skill,
                       bool demonTower) {
    HeroHit hit = HeroHitWith(a, enemy, enemyUnitDef, 0, skill, demonTower, HeroFormula{.wild = true});
    if (hit.kind != HitKind::Miss) {
        hit.damage = static_cast<double>(static_cast<long long>(hit.damage));
        // On the wild map an enemy's MaxMP of 1 or more caps each hit: 1234.7 is cut to 1234, then
        // to 1000 when MaxMP is 1000.
        if (enemy.MaxMP >= 1) hit.damage = std::min(hit.damage, static_cast<double>(enemy.MaxMP));
    }
    return hit;
}

double RiskAfterResistance(double damage, int resistance) {
    // At least 35 percent gets through: resistance 80 on 200 damage leaves 70, not 40.
    return std::max(damage - damage * static_cast<double>(resistance) / 100.0, damage * 0.35);
}

MonsterHit RiskMonsterDamage(const crtMaxHeroVO& enemy, int unitDamage, const crtMaxHeroVO& victim) {
    MonsterHit hit;
    hit.magic = enemy.MagicAttack > enemy.Damage;
    const int attack = hit.magic ? enemy.MagicAttack : Random::Range(enemy.DamageMin, enemy.Damage);
    const int defence = hit.magic ? Random::Range(victim.MagicDefMin, victim.MagicDef)
                                  : Random::Range(victim.DefMin, victim.Def);
    // unitDamage is added after the floor, so it always counts in full: attack 40, defence 60 and
    // unitDamage 15 give 16, where MonsterDamage with victimDef 0 gives 1.
    double d = std::max(1.0, static_cast<double>(attack - defence)) + static_cast<double>(unitDamage);
    if (Random::Range(0, 100) < enemy.CritRate) {
        hit.critical = true;
        d = std::max(1.0, d * static_cast<double>(enemy.CritDamage) / 100.0);
    }
    hit.damage = RiskAfterResistance(d, hit.magic ? victim.ysResistance : victim.ysImmune);
    return hit;
}

int RiskSpeedBar(int type, int attackSpeed) {
    const int b = type == 2 ? 70 : type == 1 ? 40 : 60;
    // The floor of 20 limits what attack speed can gain: at speed 30, type 2 gets 40 and type 1
    // gets 20 instead of 10.
    return std::max(20, b - attackSpeed);
}

// The pair is targets, then hits on each. Effect 2 with ZodiacNumber 1 means three targets for
// type 2 but three hits on one target for type 3. Types 4 to 6 get zeros because they don't strike
// through BaseAttack.
SkillReach SkillTargets(const SkillVO& skill) {
    switch (skill.EffectType) {
        case 1: return {1, 1};
        case 2: return {skill.Effect + skill.ZodiacNumber, 1};
        case 3: return {1, skill.Effect + skill.ZodiacNumber};
        case 7: return {9, 1};
        default: return {0, 0};
    }
}

bool HasBattleAction(const SkillVO& skill, int type) {
    switch (skill.EffectType) {
        case 4: return true;
        case 5: return (type == 3 && skill.show_name == "召唤神兽") || skill.Effect == 9 || skill.Effect == 5;
        case 6: return type == 3;
        default: return SkillTargets(skill).targets > 0;
    }
}

int SkillCost(const crtMaxHeroVO& caster, int battleSpell) {
    // Rounds down but never below 1: discounts of 10 and 15 on a cost of 33 give 24.
    return std::max(1, (100 - caster.Suits[1] - caster.Hit_Point_Willpower) * battleSpell / 100);
}

float FullCoolDown(const SkillVO& skill) {
    const float d = static_cast<float>(skill.Delay) / 10.0f;
    const float cd = d - skill.ZodiacCD * d / 100.0f;
    return cd <= 0.0f ? 0.0f : cd;
}

// Derives every value from the base fields, so repeated calls don't accumulate. The level bonus
// lifts the maximum alone: MaxPower 100, DefMaxPower 10 and expLv 7 give 170, then 255;
// ZodiacDamage 10 adds 25, making 280.
void BattleNumbers(SkillVO& skill) {
    skill.BattleSpell = skill.Spell + skill.expLv * skill.DefSpell;
    skill.minDamage = skill.Power + skill.expLv * skill.DefPower;
    skill.CD = FullCoolDown(skill);
    int m = skill.MaxPower + skill.expLv * skill.DefMaxPower;
    if (skill.expLv >= 10) {
        m = m * 200 / 100;
    } else if (skill.expLv >= 7) {
        m = m * 150 / 100;
    } else if (skill.expLv >= 4) {
        m = m * 120 / 100;
    }
    const int z = static_cast<int>(skill.ZodiacDamage * static_cast<float>(m) / 100.0f);
    skill.maxDamage = m + z;
}

float SkillFactor(const SkillVO& skill) {
    return Random::Range(static_cast<float>(skill.minDamage),
                         static_cast<float>(skill.maxDamage) * (1.0f + skill.ZodiacDamage / 100.0f));
}

int TaoismDraw(const crtMaxHeroVO& caster) {
    // Ordering the bounds keeps the draw valid even when TaoismMin exceeds Taoism.
    return Random::Range(std::min(caster.TaoismMin, caster.Taoism), std::max(caster.TaoismMin, caster.Taoism));
}

// Multiplying before dividing keeps small amounts: 50 at rate 150 gives 75.
std::int64_t KillExperience(std::int64_t exp, int rate) { return exp * rate / 100; }

bool LevelReached(int lv, std::int64_t exp) {
    const std::int64_t need = AddLv::LV(lv);
    // A need of zero or less means the level cannot be reached, whatever the experience.
    return need > 0 && exp >= need;
}

int BossRolls(bool tycoon) { return tycoon ? Random::Range(6, 16) : Random::Range(5, 15); }

namespace {

// The whole text must be a number. On "12a" it returns false yet leaves 12 in out, so callers must
// not use out after a failure.
bool ParseInt(std::string_view text, int& out) {
    if (text.empty()) return false;
    const auto* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

std::vector<std::string_view> SplitBlank(std::string_view line) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    // The <= lets a trailing blank yield a last empty field, and even an empty line yields one
    // field, so fields[0] exists. Double blanks also give an empty field. The parts are views into
    // line and must not outlive it.
    while (start <= line.size()) {
        const std::size_t blank = line.find(' ', start);
        const std::size_t end = blank == std::string_view::npos ? line.size() : blank;
        parts.push_back(line.substr(start, end - start));
        if (blank == std::string_view::npos) break;
        start = blank + 1;
    }
    return parts;
}

}  // namespace

// "1/200 X 3" gives chance 200, item X and amount 3; the text before the slash is not checked. A
// missing amount keeps DropLine's default, while an unreadable one is reset to 0 because ParseInt
// may have written part of it.
DropLine ParseDropLine(std::string_view line) {
    DropLine out;
    if (line.empty()) return out;
    const std::vector<std::string_view> fields = SplitBlank(line);
    const std::size_t slash = fields[0].find('/');
    if (slash == std::string_view::npos) return out;
    if (!ParseInt(fields[0].substr(slash + 1), out.chance)) return out;
    out.valid = true;
    if (fields.size() > 1) out.item = std::string(fields[1]);
    if (fields.size() > 2 && !ParseInt(fields[2], out.amount)) out.amount = 0;
    return out;
}

// With drop 30 the threshold is 30, so chance 200 succeeds about 15 percent of the time.
bool DropSucceeds(int chance, int drop) { return Random::Range(0, chance) < drop / 3 + 20; }

bool DropCanSucceed(const DropLine& line, int drop) {
    if (!line.valid) return false;
    // Must stay the same formula as in DropSucceeds. It reaches 0 at drop -60, while -59 still
    // leaves 1.
    const int threshold = drop / 3 + 20;
    // A chance of 1 or less always draws 0; above that the draw reaches below the threshold.
    return threshold > 0;
}

}  // namespace battle::rules
