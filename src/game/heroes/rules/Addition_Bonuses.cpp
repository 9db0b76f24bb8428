/*
 * Adds the bonuses of achievements, titles, pets and one skill to a hero record that the caller
 * passes in. The four methods read the player's data from SumSave and leave the record as it was
 * when the list they need is absent. Some effects land outside the record: achievement rewards can
 * strengthen the shared learned skills, and titles can raise the experience and gold of the battle
 * state. Because FashionCollection overwrites those same skill fields, achievements have to be
 * applied after the worn equipment. Texts that fail to parse throw, and the loops over rewards and
 * titles catch that per entry, so one bad row costs just its own effect.
 */
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <limits>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "game/heroes/rules/Addition.h"
#include "game/heroes/rules/Skill_List.h"
#include "game/model/HeroVO.h"
#include "game/model/SkillVO.h"
#include "game/model/StateVO.h"
#include "game/model/SumSave.h"
#include "game/model/TitleVO.h"
#include "game/model/UserBaseVO.h"
#include "game/model/User_Achieve_VO.h"
#include "game/model/ValueText.h"
#include "game/model/crtMaxHeroVO.h"
#include "game/model/db_achieve_VO.h"
#include "game/model/user_pet_vo.h"

namespace Common {

namespace {

// The sum is formed in 64 bits and then cut to the int range: 2147483600 plus 100 ends at
// 2147483647 instead of wrapping to a negative number.
void AddClamped(int& field, std::int64_t amount) {
    field = static_cast<int>(std::clamp<std::int64_t>(static_cast<std::int64_t>(field) + amount,
                                                      std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Every learned skill whose name is that of skill number `number`.
template <class Change>
void ForSkillsNamed(int number, Change change) {
    const std::string_view name = SkillListName(number);
    // Without the test for an empty name, an unknown number would match every skill that has no
    // name.
    if (name.empty() || !SumSave::AllHeroSkills) return;
    for (const auto& skill : *SumSave::AllHeroSkills) {
        // There is no stop at the first match, so duplicates of a skill are all changed.
        if (skill && skill->show_name == name) change(*skill);
    }
}

// One reward text "type sub value" of an achievement level.
void ApplyReward(crtMaxHeroVO& record, const std::string& reward) {
    // The at() calls below throw on a text with too few parts, which AchievementBonuses turns into
    // a skipped reward.
    const std::vector<std::string> parts = model::Split(reward, ' ');
    const int type = model::ParseInt32(parts.at(0), "achievement reward type");
    // Handled before the other parts are read, so a reward of type 9 may consist of the type
    // alone; it adds 1 whatever else the text says.
    if (type == 9) {
        record.Lucky += 1;
        return;
    }
    // Unknown types leave here, before their remaining parts could raise an error.
    if (type < 5 || type > 13) return;
    const std::string& sub = parts.at(1);
    // Parsed ahead of the switch, so a malformed value throws while nothing has been changed yet.
    const int value = model::ParseInt32(parts.at(2), "achievement reward value");
    switch (type) {
        case 5:
            // Here and in type 7, a sub other than "1" means the second field. In types 6, 8, 10
            // and 11 an unknown sub adds nothing.
            if (sub == "1") {
                record.MaxHP += value;
            } else {
                record.MaxMP += value;
            }
            break;
        case 6:
            if (sub == "1") record.Def += value;
            if (sub == "2") record.MagicDef += value;
            if (sub == "3") record.Damage += value;
            if (sub == "4") record.MagicAttack += value;
            if (sub == "5") record.Taoism += value;
            break;
        case 7:
            if (sub == "1") {
                record.ysImmune += value;
            } else {
                record.ysResistance += value;
            }
            break;
        case 8:
            if (sub == "1") record.CritRateValue += value;
            if (sub == "2") record.CritDamageValue += value;
            break;
        case 10:
            if (sub == "1") record.HPHeal += value;
            if (sub == "2") record.MPHeal += value;
            break;
        case 11:
            if (sub == "1") record.Double += value;
            if (sub == "2") record.CritRate += value;
            if (sub == "3") record.CritDamage += value;
            if (sub == "4") record.AttackSpeed += value;
            if (sub == "5") record.Hit += value;
            break;
        case 12:
            // Types 12 and 13 change the learned skills instead of the record, with sub as the
            // skill number: "12 3 20" adds 20 to ZodiacDamage of the skills named like skill
            // number 3.
            ForSkillsNamed(model::ParseInt32(sub, "achievement reward skill"),
                           [value](SkillVO& skill) { skill.ZodiacDamage += static_cast<float>(value); });
            break;
        case 13:
            ForSkillsNamed(model::ParseInt32(sub, "achievement reward skill"),
                           [value](SkillVO& skill) { skill.ZodiacNumber += value; });
            break;
        default:
            break;
    }
}

// A shape that is not a number counts as not listed. Catching the parse error here keeps such a
// title from being logged as a failed effect.
bool InShapeList(const std::string& shape) {
    const auto& list = Addition::TitleCentre().titleShapeList;
    if (list.empty()) return false;
    int code = 0;
    try {
        code = model::ParseInt32(shape, "title shape");
    } catch (const std::exception&) {
        return false;
    }
    return std::find(list.begin(), list.end(), code) != list.end();
}

// The special effects of one title of the player: timed titles by Source, coded titles by Shape.
void TitleEffects(crtMaxHeroVO& record, const TitleVO& title) {
    // The state may be null. Experience and gold are then dropped, while the parts of an effect
    // that go to the record still apply.
    const auto& state = SumSave::BattleState;
    if (title.stdmode == "20") {
        const std::string& source = title.Source;
        // The source is checked before Reserved is parsed, so a title with another source may hold
        // free text there without causing a warning.
        if (source != "2" && source != "3" && source != "4" && source != "5" && source != "6") return;
        const int amount = model::ParseInt32(title.Reserved, "title Reserved");
        if (source == "2") {
            if (state) state->exp += amount;
        } else if (source == "3") {
            record.Drop += amount;
        } else if (source == "4") {
            // A floor by the class of the current hero, which need not be the hero of this pass.
            const int type = SumSave::crtHero ? SumSave::crtHero->Type : 0;
            // The floor acts on what has been summed so far. With amount 10, a Damage of 150
            // becomes 200 and one of 250 stays; titles later in the list add on top of that, while
            // earlier ones may be swallowed by it.
            if (type == 1) record.Damage = std::max(record.Damage, 20 * amount);
            if (type == 2) record.MagicAttack = std::max(record.MagicAttack, 15 * amount);
            if (type == 3) record.Taoism = std::max(record.Taoism, 15 * amount);
        } else if (source == "5") {
            record.HPHeal += amount;
        } else {
            record.MPHeal += amount;
        }
    } else if (title.stdmode == "70") {
        // The codes 7 to 10 are tested before the configured list, so listing one of them there
        // does not change its effect.
        const std::string& shape = title.Shape;
        if (shape == "10") {
            record.Drop += model::ParseInt32(title.Quality, "title Quality");
        } else if (shape == "9") {
            record.Hit += model::ParseInt32(title.Quality, "title Quality");
        } else if (shape == "8") {
            if (state) state->exp += model::ParseInt32(title.Quality, "title Quality");
        } else if (shape == "7") {
            if (state) state->moeny += model::ParseInt32(title.Quality, "title Quality");
        } else if (InShapeList(shape)) {
            // Parsed before anything is added, so a bad text leaves the record as it was.
            const int drop = model::ParseInt32(title.Quality, "title Quality");
            const int hit = model::ParseInt32(title.Anicount, "title Anicount");
            const int exp = model::ParseInt32(title.Source, "title Source");
            const int moeny = model::ParseInt32(title.Reserved, "title Reserved");
            record.Drop += drop;
            record.Hit += hit;
            if (state) {
                state->exp += exp;
                state->moeny += moeny;
            }
        }
    }
}

} // namespace

// The levels are keyed by achieve_value, and a reached level of n grants the first n rewards
// together, not just the nth.
void Addition::AchievementBonuses(crtMaxHeroVO& record) {
    if (!SumSave::AllDbAchieves || !SumSave::user_achieve) return;
    auto& levels = SumSave::user_achieve->Set_Lv();
    for (const auto& achieve : *SumSave::AllDbAchieves) {
        if (!achieve) continue;
        const auto found = levels.find(achieve->achieve_value);
        if (found == levels.end()) continue;
        // A negative level becomes 0 before the cast; as an unsigned number it would be huge and
        // grant the whole list.
        const std::size_t reached = found->second > 0 ? static_cast<std::size_t>(found->second) : 0;
        // A level beyond the list is cut to its length: level 5 with three rewards applies three.
        const std::size_t count = std::min(reached, achieve->achieve_rewards.size());
        for (std::size_t i = 0; i < count; ++i) {
            // The try block sits inside the loop so that the rewards after a bad one are still
            // applied.
            try {
                ApplyReward(record, achieve->achieve_rewards[i]);
            } catch (const std::exception& error) {
                engine::Log::Warningf("achievement {} reward \"{}\" skipped: {}", achieve->achieve_value,
                                      achieve->achieve_rewards[i], error.what());
            }
        }
    }
}

// Goes through the shared title list in order, adding a title's plain numbers first and its
// special effect last. The order matters for the floor in TitleEffects, which has to see the
// Damage, MagicAttack or Taoism that the same title brings.
void Addition::TitleBonuses(crtMaxHeroVO& record) {
    if (!SumSave::AllHeroTitles || !SumSave::UserBase) return;
    for (const auto& entry : *SumSave::AllHeroTitles) {
        if (!entry) continue;
        const TitleVO& title = *entry;
        // The list can hold titles of other players or servers; a title counts when both its uid
        // and its server match.
        if (title.uid != SumSave::UserBase->uid || title.par != SumSave::Tap_server) continue;
        record.DefMin += title.NeedL1;
        record.Def += title.NeedL2;
        record.MagicDefMin += title.NeedL3;
        record.MagicDef += title.NeedL4;
        record.DamageMin += title.NeedL5;
        record.Damage += title.NeedL6;
        record.MagicAttackMin += title.NeedL7;
        record.MagicAttack += title.NeedL8;
        record.TaoismMin += title.NeedL9;
        record.Taoism += title.NeedL10;
        record.MaxHP += title.NeedL11;
        record.CritRate += title.value1;
        record.Double += title.value2;
        record.ysImmune += title.value3;
        record.ysResistance += title.value4;
        record.ysHP += title.value8;
        // The hook is optional and is tested before the call; when set, it turns the title's name
        // into extra Hit.
        if (const auto& mzAdd3 = TitleCentre().MzAdd3) record.Hit += mzAdd3(title.show_name);
        // If the effect fails, the plain numbers added above stay in the record.
        try {
            TitleEffects(record, title);
        } catch (const std::exception& error) {
            engine::Log::Warningf("title {} effect skipped: {}", title.show_name, error.what());
        }
    }
}

// Turns the points spent on pets into bonuses, summed over all pets. SumSave::needs and
// SumSave::effects must have an entry for each position of PetName, and the needs must not be
// zero, since they are divisors.
void Addition::PetPointBonuses(crtMaxHeroVO& record) {
    if (!SumSave::crt_pets) return;
    for (const auto& pet : *SumSave::crt_pets) {
        if (!pet) continue;
        // Pads a shorter point list with zeros so that index j is valid below. This changes the
        // stored pet, not a copy.
        if (pet->addlittles.size() < SumSave::PetName.size()) pet->addlittles.resize(SumSave::PetName.size(), 0);
        for (std::size_t j = 0; j < SumSave::PetName.size(); ++j) {
            // The integer division comes first, so unfinished steps give nothing: 25 points with a
            // need of 10 and an effect of 3 yield 2 × 3 = 6. Widening before the product keeps it
            // from overflowing int.
            const std::int64_t v = static_cast<std::int64_t>(pet->addlittles[j] / SumSave::needs[j]) * SumSave::effects[j];
            // The position in PetName alone selects the field, so reordering that list would move
            // points to other attributes. Positions from 16 on have no effect.
            switch (j) {
                case 0: record.MaxHP += v; break;
                case 1: AddClamped(record.MaxMP, v); break;
                case 2: AddClamped(record.DefMin, v); break;
                case 3: AddClamped(record.Def, v); break;
                case 4: AddClamped(record.MagicDefMin, v); break;
                case 5: AddClamped(record.MagicDef, v); break;
                case 6: AddClamped(record.Damage, v); break;
                case 7: AddClamped(record.MagicAttack, v); break;
                case 8: AddClamped(record.Taoism, v); break;
                case 9: AddClamped(record.CritRate, v); break;
                case 10: AddClamped(record.CritDamage, v); break;
                case 11: AddClamped(record.Double, v); break;
                case 12: AddClamped(record.ysImmune, v); break;
                case 13: AddClamped(record.ysResistance, v); break;
                case 14: AddClamped(record.HPHeal, v); break;
                case 15: AddClamped(record.MPHeal, v); break;
                default: break;
            }
        }
    }
}

// The bonus is the skill's expLv plus 3, so a learned skill at level 0 already gives 3 Hit and
// level 2 gives 5.
void Addition::BasicSwordsmanship(crtMaxHeroVO& record) {
    if (!SumSave::AllHeroSkills) return;
    for (const auto& skill : *SumSave::AllHeroSkills) {
        if (skill && skill->show_name == SkillListName(static_cast<int>(Skill_List::基本剑术))) {
            record.Hit += skill->expLv + 3;
            // Stopping at the first match keeps a duplicate entry from counting twice.
            return;
        }
    }
}

} // namespace Common
