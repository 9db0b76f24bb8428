/*
 * Computes the HP, defence and damage of a summoned creature from the skill and the summoning
 * heroes. The skill's show_name picks the creature's row in the tables, and the requested formula
 * picks both the base damage pair and the way Taoism is scaled. SummonRecord ties the parts
 * together, taking HP from SummonHp and, for the level formula, the multiplier from
 * SummonLevelFactor.
 */
#include "game/battle/rules/SummonRules.h"

#include <algorithm>
#include <array>

#include "game/model/SkillVO.h"
#include "game/model/crtMaxHeroVO.h"

namespace battle::rules {

namespace {

// Rows: level 0 or 1, 2, 3, 4, 5, 6, 7 or more.
constexpr std::array<int, 7> kSkeleton{160, 240, 336, 640, 960, 1200, 1680};
constexpr std::array<int, 7> kBeast{840, 1200, 1680, 2280, 3000, 3840, 4800};
constexpr std::array<int, 7> kSpirit{4200, 6000, 8400, 11400, 15000, 19200, 24000};

// The result indexes the base tables, so -1 must be handled before any lookup.
int Kind(const std::string& show_name) {
    if (show_name == "召唤骷髅") return 0;
    if (show_name == "召唤神兽") return 1;
    if (show_name == "召唤月灵") return 2;
    return -1;
}

int Whole(float value) { return static_cast<int>(value); }

}  // namespace

std::int64_t SummonHp(const std::string& show_name, int level, bool fivefold) {
    const int kind = Kind(show_name);
    // Level 0 and level 1 both land on row 0, and level 9 is held at row 6.
    const std::size_t row = static_cast<std::size_t>(std::clamp(level - 1, 0, 6));
    // An unknown creature name still gets 200 HP.
    const int hp = kind == 0 ? kSkeleton[row] : kind == 1 ? kBeast[row] : kind == 2 ? kSpirit[row] : 200;
    return static_cast<std::int64_t>(hp) * (fivefold ? 5 : 1);
}

float SummonLevelFactor(int expLv) {
    constexpr std::array<float, 10> factors{1.0f, 1.15f, 1.25f, 1.4f, 1.6f, 1.7f, 1.8f, 2.2f, 2.5f, 3.0f};
    // Index 0 is only a filler that lets the level serve as the index.
    return expLv >= 1 && expLv <= 9 ? factors[static_cast<std::size_t>(expLv)] : 1.0f;
}

std::shared_ptr<crtMaxHeroVO> SummonRecord(const SkillVO& skill, const std::vector<const crtMaxHeroVO*>& heroes,
                                           SummonFormula formula, bool copyCrit, bool fivefold) {
    auto r = std::make_shared<crtMaxHeroVO>();
    const int kind = Kind(skill.show_name);
    const bool levelFactor = formula == SummonFormula::LevelFactor;
    // Base (Damage, DamageMin) pairs of the skeleton, the beast and the spirit.
    constexpr std::array<std::array<int, 2>, 3> kLevelBase{{{140, 120}, {260, 180}, {500, 260}}};
    constexpr std::array<std::array<int, 2>, 3> kSkillBase{{{40, 20}, {60, 40}, {500, 60}}};
    // Later heroes overwrite the copied values, while DefMin and Def build on what the previous
    // hero left. With no heroes the record keeps its defaults, without name or HP.
    for (const crtMaxHeroVO* hero : heroes) {
        r->Name = skill.magName;
        r->show_name = skill.show_name;
        r->Lv = skill.expLv;
        r->Type = kind == 0 ? 11 : 12;
        r->MaxHP = SummonHp(skill.show_name, skill.expLv, fivefold);
        r->Lucky = hero->Lucky;
        if (copyCrit) {
            r->CritRate = hero->CritRate;
            r->CritDamage = hero->CritDamage;
        }
        r->Hit = hero->Hit;
        r->Dodge = hero->Dodge;
        r->AttackSpeed = hero->AttackSpeed;
        r->move_speed = hero->move_speed;
        r->attack_range = hero->attack_range;
        // The negative kind is caught first, because as a size_t it would index far outside the
        // table.
        const auto& base = kind < 0 ? std::array<int, 2>{0, 0}
                                    : (levelFactor ? kLevelBase : kSkillBase)[static_cast<std::size_t>(kind)];
        if (levelFactor) {
            r->DefMin = r->DefMin + hero->TaoismMin * 60 / 120 + 80;
            r->Def = r->Def + hero->Taoism * 60 / 120 + 80;
            // Integer arithmetic, cut before the factor applies: a beast at level 1 with Taoism
            // 100 has 260 + 70 = 330, and 330 x 1.15 gives 379.
            r->Damage = base[0] + hero->Taoism * 70 / 100;
            r->DamageMin = base[1] + hero->TaoismMin * 70 / 100;
            const float f = SummonLevelFactor(skill.expLv);
            r->DefMin = Whole(static_cast<float>(r->DefMin) * f);
            r->Def = Whole(static_cast<float>(r->Def) * f);
            r->DamageMin = Whole(static_cast<float>(r->DamageMin) * f);
            r->Damage = Whole(static_cast<float>(r->Damage) * f);
        } else {
            // Both defence bounds use low, while Damage uses high. A skeleton with Taoism 100, low
            // 50 and high 80 gets 25 + 20 = 45 Def and 40 + 80 = 120 Damage.
            const float low = skill.ZodiacDamage + static_cast<float>(skill.minDamage);
            const float high = skill.ZodiacDamage + static_cast<float>(skill.maxDamage);
            r->DefMin = r->DefMin + Whole(static_cast<float>(hero->TaoismMin) * low / 200.0f) + 20;
            r->Def = r->Def + Whole(static_cast<float>(hero->Taoism) * low / 200.0f) + 20;
            r->Damage = base[0] + Whole(high * static_cast<float>(hero->Taoism) / 100.0f);
            r->DamageMin = base[1] + Whole(low * static_cast<float>(hero->TaoismMin) / 100.0f);
        }
        r->monsterTypes = MonsterTypes::Call;
    }
    return r;
}

}  // namespace battle::rules
