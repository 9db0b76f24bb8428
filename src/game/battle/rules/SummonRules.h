#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class SkillVO;
class crtMaxHeroVO;

// The creatures the Taoist summon skills ("召唤骷髅", "召唤神兽", "召唤月灵") call: their
// maximum HP by level and the stat formulas that build their record from the summoning hero.
namespace battle::rules {

// The creature's maximum HP; the map battle and the wild-map fight use five times the table.
std::int64_t SummonHp(const std::string& show_name, int level, bool fivefold);
// The level factor of the skill: 1.15 at level 1 up to 3.0 at level 9, 1.0 otherwise.
float SummonLevelFactor(int expLv);

enum class SummonFormula { LevelFactor, SkillDamage };

// A new creature record for `skill`, filled from each hero record in `heroes` in turn (the
// caller picks them); `copyCrit` copies the hero's critical values too.
std::shared_ptr<crtMaxHeroVO> SummonRecord(const SkillVO& skill, const std::vector<const crtMaxHeroVO*>& heroes,
                                           SummonFormula formula, bool copyCrit, bool fivefold);

}  // namespace battle::rules
