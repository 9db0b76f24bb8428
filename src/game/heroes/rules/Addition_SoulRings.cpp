// The extra attributes of a soul ring and the soul-ring summary of the worn rings.
#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "game/framework/ShowColor.h"
#include "game/heroes/rules/Addition.h"
#include "game/model/Animal_Ring_VO.h"
#include "game/model/HeroVO.h"
#include "game/model/Reference.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"
#include "game/model/UserExtractVO.h"
#include "game/model/ValueText.h"

namespace Common {

namespace {

using MVC::ShowColor;

// Gives no value for empty or non-numeric text. The catch covers what IsInt lets through but stoi
// refuses: a sign without digits, or a number beyond int.
std::optional<int> WholeNumber(const std::string& text) {
    if (text.empty() || !Addition::IsInt(text)) return std::nullopt;
    try {
        return std::stoi(text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The index counts from 1. Outside the list the result is empty, which the callers treat as no
// such skill.
std::string Skill(int index) {
    const auto& list = SumSave::ZodiacSkillList;
    if (index < 1 || index > static_cast<int>(list.size())) return {};
    return std::string(list[static_cast<std::size_t>(index - 1)]);
}

// The bonus types under which Dictionarys files a skill's values: damage, cooldown and number of
// targets.
constexpr int kDamage = 1;
constexpr int kCooldown = 2;
constexpr int kTargets = 3;

// The skill a ring's level picks from a row of five: levels 1, 2, 3, 4, and 5 to 10.
using SkillRow = std::array<const char*, 5>;
// Returns null for a level outside 1 to 10; ApplyType then adds no skill bonus but keeps the
// ring's base value.
const char* ByLevel(const SkillRow& row, int lv) {
    if (lv < 1 || lv > 10) return nullptr;
    return row[static_cast<std::size_t>(std::min(lv, 5) - 1)];
}

constexpr SkillRow kWarrior{"基础战技", "杀伐战技", "刺杀战技", "半月斩", "火烈战法"};
constexpr SkillRow kMage{"火球", "雷术", "火海", "雷光地狱", "冰咆哮"};
constexpr SkillRow kTaoist{"治疗", "释毒", "火符", "群疗咒", "召唤系"};

// The zodiac type's base value B and ring value R at strength s.
void ApplyType(Reference& r, const Animal_Ring_VO& ring, int s) {
    // Strength is a percentage: OneValue 20 at strength 150 gives 30.
    const int b = s * ring.OneValue / 100;
    const int q = s * ring.TwoValue / 100;
    // Divided once over the sum, so it can exceed b + q: strength 50 with values 3 and 5 gives 4,
    // not 1 + 2.
    const int both = s * (ring.OneValue + ring.TwoValue) / 100;
    // Cooldown bonuses are kept in tenths of q, so a q of 5 becomes 0.5.
    const float cd = static_cast<float>(q) / 10.0f;
    const auto bonus = [&](const char* skill, int type, float value) {
        if (skill != nullptr) Addition::Dictionarys(r, skill, type, value);
    };
    switch (ring.type) {
        case 1:
            // Not scaled by strength and not summed: among several such rings the hero keeps the
            // best one.
            r.exp = std::max(r.exp, ring.OneValue + ring.TwoValue);
            r.moeny = std::max(r.moeny, ring.OneValue + ring.TwoValue);
            break;
        case 2: r.HP += b; r.HPHeal += q; break;
        case 3: r.Dc2 += b; bonus(ByLevel(kWarrior, ring.lv), kDamage, static_cast<float>(q)); break;
        case 4: {
            r.Dc += b;
            // In this type the level decides both the skill and whether it gains damage or a
            // shorter cooldown, and q is converted accordingly.
            const bool damage = ring.lv == 1 || ring.lv == 3;
            bonus(ByLevel(kWarrior, ring.lv), damage ? kDamage : kCooldown, damage ? static_cast<float>(q) : cd);
            break;
        }
        case 5: r.Drop = both; break;  // replaces: the hero's last such ring counts
        case 6: r.Mc2 += b; bonus(ByLevel(kMage, ring.lv), kDamage, static_cast<float>(q)); break;
        case 7: {
            r.Mc += b;
            const bool damage = ring.lv == 1;
            bonus(ByLevel(kMage, ring.lv), damage ? kDamage : kCooldown, damage ? static_cast<float>(q) : cd);
            break;
        }
        case 8: r.Mac += both; r.Mac2 += both; break;
        case 9: r.Sc2 += b; bonus(ByLevel(kTaoist, ring.lv), kDamage, static_cast<float>(q)); break;
        case 10: r.Sc += b; bonus(ByLevel(kTaoist, ring.lv), kCooldown, cd); break;
        case 11: r.MP += b; r.MPHeal += q; break;
        case 12: r.Ac += both; r.Ac2 += both; break;
        default: break;
    }
}

}  // namespace

// Draws one extra attribute as the text "kind index percent", the form that Show and Count read.
// The kind comes from a weighted draw, then index and percent from ranges that depend on the kind.
std::string Addition::RandomAdditions() {
    const int r = engine::Random::Range(0, 1000);
    int kind = 9;
    // The limits are cumulative, so the order of the tests matters: a draw of 870 passes the first
    // four and becomes kind 5, and one above 998 keeps kind 9.
    if (r <= 499) kind = 1;
    else if (r <= 699) kind = 2;
    else if (r <= 799) kind = 3;
    else if (r <= 849) kind = 4;
    else if (r <= 899) kind = 5;
    else if (r <= 950) kind = 6;
    else if (r <= 990) kind = 8;  // kind 8 comes before kind 7 in the draw
    else if (r <= 998) kind = 7;
    int index = 1;
    int percent = 1;
    switch (kind) {
        // The upper ends of the percent ranges belong with the values that Show marks as full,
        // such as 5 for kind 1 and 25 for kind 8. Change them together.
        case 1: index = engine::Random::Range(1, 11); percent = engine::Random::Range(1, 6); break;
        case 2: index = engine::Random::Range(1, 3); percent = engine::Random::Range(1, 21); break;
        case 3: index = engine::Random::Range(1, 3); percent = engine::Random::Range(1, 6); break;
        case 4:
        // The index stays 1 here, which is what Count expects of kinds 4 and 5.
        case 5: percent = engine::Random::Range(5, 11); break;
        case 6: index = engine::Random::Range(1, 25); percent = engine::Random::Range(1, 6); break;
        case 7: percent = engine::Random::Range(1, 4); break;
        case 8: index = engine::Random::Range(1, 25); percent = engine::Random::Range(15, 26); break;
        default: index = engine::Random::Range(1, 25); break;
    }
    return std::to_string(kind) + " " + std::to_string(index) + " " + std::to_string(percent);
}

// Turns a stored attribute into display text, showing the drawn percent rather than the value that
// Count derives from it. A text with the wrong number of parts, a non-number or an unknown kind
// gives an empty result.
std::string Addition::Show(const std::string& info, int /*stableValue*/) {
    const std::vector<std::string> parts = model::Split(info, ' ');
    if (parts.size() != 3) return {};
    const auto kind = WholeNumber(parts[0]);
    const auto index = WholeNumber(parts[1]);
    const auto percent = WholeNumber(parts[2]);
    if (!kind || !index || !percent) return {};
    const int p = *percent;
    const std::string ps = std::to_string(p);
    // Appends the given text when the percent is the highest of its kind, and nothing otherwise.
    const auto mark = [p](int full, const char* text) { return p == full ? std::string(text) : std::string(); };
    switch (*kind) {
        case 1: {
            if (*index == 1) return "防御 " + ShowColor::Orange(ps + mark(5, " 满 ")) + "- 0";
            if (*index == 2) return "防御  0 - " + ShowColor::Orange(ps + mark(5, " 满"));
            static const char* const kLower[] = {"魔防 ", "物攻 ", "魔攻 ", "道术 "};
            static const char* const kUpper[] = {"魔防 0 - ", "物攻 0 - ", "魔攻 0 - ", "道术 0 - "};
            if (*index < 3 || *index > 10) return {};
            // Indexes 3 to 10 form four pairs, with the odd one as lower bound and the even one as
            // upper: 3 and 4 give pair 0, 9 and 10 give pair 3.
            const int pair = (*index - 3) / 2;
            if (*index % 2 == 1) return kLower[pair] + ShowColor::Orange(ps + mark(5, " 满")) + "- 0";
            return kUpper[pair] + ShowColor::Orange(ps + mark(5, " 满"));
        }
        case 2:
            if (*index == 1) return "生命 " + ShowColor::Orange(ps + mark(20, " 满 "));
            if (*index == 2) return "魔法 " + ShowColor::Orange(ps + mark(20, " 满"));
            return {};
        case 3:
            if (*index != 1 && *index != 2) return {};
            return (*index == 1 ? "命中 " : "躲避 ") + ShowColor::Orange(ps) + mark(5, " 满 ");
        case 4: return "暴击 " + ShowColor::Orange(ps) + " " + mark(10, " 满 ");
        case 5: return "暴击伤害 " + ShowColor::Orange(ps) + " %" + mark(10, " 满 ");
        case 6: {
            const std::string skill = Skill(*index);
            if (skill.empty()) return {};
            return "技能 " + ShowColor::Orange(skill) + " CD - 0." + ShowColor::Orange(ps) + " s" + mark(5, " 满 ");
        }
        case 7: return "攻击速度 -  " + ShowColor::Orange(ps) + " " + mark(3, " 满 ");
        case 8: {
            const std::string skill = Skill(*index);
            if (skill.empty()) return {};
            return "技能 " + ShowColor::Orange(skill) + " 伤害 + " + ShowColor::Orange(ps) + " %" + mark(25, " 满 ");
        }
        case 9: {
            const std::string skill = Skill(*index);
            if (skill.empty()) return {};
            return "技能 " + ShowColor::Orange(skill) + " 攻击个数 + 1";
        }
        default: return {};
    }
}

// The strength of a ring in percent, growing with age from 20 and jumping at the ceiling: with a
// ceiling of 200, age 100 gives 70, age 199 gives 119 and age 200 gives 150.
int Addition::StableValue(int InitialGrow, int lv) {
    const int max = SumSave::ZodiacMaxAgeOf(lv);
    // Also keeps the division below from dividing by zero.
    if (max <= 0) return 20;
    if (InitialGrow == max) return 150;
    return 20 + InitialGrow * 100 / max;
}

// Adds to what is already filed, so several rings that favour the same skill sum up.
void Addition::Dictionarys(Reference& reference, const std::string& skill, int type, float value) {
    reference.keys[skill][type] += value;
}

// Applies one stored attribute to a hero's summary, reading the same kinds and indexes as Show.
// Unreadable texts and unknown kinds change nothing.
void Addition::Count(Reference& reference, const std::string& split, int stableValue) {
    const std::vector<std::string> parts = model::Split(split, ' ');
    if (parts.size() < 3) return;
    const auto kind = WholeNumber(parts[0]);
    const auto index = WholeNumber(parts[1]);
    const auto percent = WholeNumber(parts[2]);
    if (!kind || !index || !percent) return;
    const int i = *index;
    // Strength scales the drawn percent and the fraction is dropped: 150 with 5 gives 7, while 20
    // with 4 gives 0.
    const int v = stableValue * *percent / 100;
    switch (*kind) {
        case 1: {
            // The order must match the indexes that Show describes, lower bound before upper:
            // index 4 reaches Mac2.
            int* const pairs[] = {&reference.Ac, &reference.Ac2, &reference.Mac, &reference.Mac2, &reference.Dc,
                                  &reference.Dc2, &reference.Mc,  &reference.Mc2, &reference.Sc,  &reference.Sc2};
            if (i >= 1 && i <= 10) *pairs[i - 1] += v;
            break;
        }
        case 2:
            if (i == 1) reference.HP += v;
            if (i == 2) reference.MP += v;
            break;
        case 3:
            if (i == 1) reference.Hit += v;
            if (i == 2) reference.Dodge += v;
            break;
        case 4: if (i == 1) reference.CritRate += v; break;
        case 5: if (i == 1) reference.CritDamage += v; break;
        case 6:
            // The division happens in floating point, so a v of 5 is kept as 0.5.
            if (const std::string skill = Skill(i); !skill.empty()) Dictionarys(reference, skill, kCooldown, static_cast<float>(v) / 10.0f);
            break;
        case 7: reference.AttackSpeed += i; break;
        case 8:
            if (const std::string skill = Skill(i); !skill.empty()) Dictionarys(reference, skill, kDamage, static_cast<float>(v));
            break;
        case 9:
            // One more target whatever the strength or percent.
            if (const std::string skill = Skill(i); !skill.empty()) Dictionarys(reference, skill, kTargets, 1.0f);
            break;
        default: break;
    }
}

// Rebuilds the ring summaries from the worn rings: one record per hero and one shared record for
// the soul arrow. The sums start from new objects, so repeated calls do not add up; just the
// collected experience and gold are carried over.
void Addition::ZodiacReferences() {
    auto arrow = std::make_shared<::Reference>();
    // The battle screens collect experience and gold in this record until they grant them; a ring
    // worn mid-battle must not throw that income away.
    if (const auto& old = SumSave::Reference) {
        arrow->expValue = old->expValue;
        arrow->moenyValue = old->moenyValue;
    }
    SumSave::List<::Reference> records;
    float cd = 1.0f;
    const auto& ceilings = SumSave::ZodiacMaxAge;
    if (SumSave::CrtAllHero) {
        for (const auto& hero : *SumSave::CrtAllHero) {
            // A record is also stored for an empty hero entry, which keeps the records at the same
            // positions as the heroes in CrtAllHero.
            auto record = std::make_shared<::Reference>();
            if (hero) record->uid = hero->HeroID;
            if (hero && SumSave::CrtAllAnimalRings) {
                for (const auto& ring : *SumSave::CrtAllAnimalRings) {
                    if (!ring || ring->HeroID != hero->HeroID) continue;
                    // The position is checked before it is used as an index. A ring at its
                    // position's age ceiling shortens the arrow's cooldown factor by 0.05.
                    if (ring->Pos >= 0 && ring->Pos < static_cast<int>(ceilings.size()) &&
                        ring->InitialGrow == ceilings[static_cast<std::size_t>(ring->Pos)]) {
                        cd -= 0.05f;
                    }
                    // The arrow gathers the damage of all heroes' rings, while age and attributes
                    // stay with the hero who wears the ring.
                    arrow->Damage += ring->Damage;
                    record->Age += ring->InitialGrow;
                    // One strength serves both the ring's type bonus and its extra attributes.
                    const int s = StableValue(ring->InitialGrow, ring->lv);
                    ApplyType(*record, *ring, s);
                    if (!ring->Attribute.empty()) {
                        // The attributes are joined by plus signs: "1 4 3+2 1 10" is counted as
                        // two entries.
                        for (const std::string& entry : model::Split(ring->Attribute, '+')) Count(*record, entry, s);
                    }
                }
            }
            records.push_back(record);
        }
    }
    // Treasures handed to a hero strengthen the soul arrow once, however many heroes there are.
    if (SumSave::CrtAllExtracts && SumSave::UserBase) {
        for (const auto& extract : *SumSave::CrtAllExtracts) {
            // A treasure with needLv 2 and lv 5 adds 2 × (15 + 5) = 40.
            if (extract && extract->herouid != SumSave::UserBase->uid) arrow->Damage += extract->needLv * (3 * extract->lv + 5);
        }
    }
    // The new results replace the shared ones after all sums are done, so the old record stays
    // readable during the rebuild.
    SumSave::Reference = arrow;
    SumSave::ZodiacMaxPlayer = std::move(records);
    // The factor has a floor: 12 rings at their ceiling give about 0.4, and more than 18 would
    // otherwise push it below 0.1.
    SumSave::arrowCd = std::max(cd, 0.1f);
}

} // namespace Common
