/*
 * Computes the battle record of the player's hero from the state in SumSave. Obtain_Hero collects
 * the worn items once and then runs a fixed chain of steps per hero on a fresh record: base
 * values, flat bonuses, and last the percentages and curves. AdditionText takes the resulting
 * record, adds the account-wide bonuses and copies drop rate and HP regeneration into shared
 * state. The order matters, because the base step assigns fields that later steps build on, and
 * the final step turns collected points into finished values.
 */
#include <algorithm>
#include <cstdint>
#include <exception>
#include <limits>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "game/framework/GameControllers.h"
#include "game/heroes/rules/Addition.h"
#include "game/model/HeroVO.h"
#include "game/model/OpenBoolVO.h"
#include "game/model/Reference.h"
#include "game/model/SkillVO.h"
#include "game/model/StateVO.h"
#include "game/model/SumSave.h"
#include "game/model/TitleVO.h"
#include "game/model/UserBaseVO.h"
#include "game/model/UserVO.h"
#include "game/model/User_Console.h"
#include "game/model/crtMaxHeroVO.h"

namespace Common {

namespace {

// A stored level far past any table (a damaged row) must not wrap the figures it scales.
int HeldInInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

// v × (100 + p) / 100 truncated toward zero. Worked out in 64 bits and held to the 32-bit range,
// so a large bonus cannot wrap a value into the negative.
int ScalePercent(int value, int percent) {
    // For example, 155 with 10 percent is 17050 / 100, which gives 170.
    const std::int64_t scaled = static_cast<std::int64_t>(value) * (100 + static_cast<std::int64_t>(percent)) / 100;
    return static_cast<int>(std::clamp<std::int64_t>(scaled, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::int64_t ScalePercent64(std::int64_t value, int percent) { return value * (100 + static_cast<std::int64_t>(percent)) / 100; }

} // namespace

Addition::TitleCentreHooks& Addition::TitleCentre() {
    static TitleCentreHooks hooks;  // reset: app::ResetProcessState clears the hooks
    return hooks;
}

// Walks the points one by one, and the lower the interval already is, the fewer points count:
// below 70 only an index divisible by the band's divisor lowers it. From 80, 11 points reach 69,
// the 12th does nothing and the 13th gives 68. Zero or negative points leave the interval alone,
// apart from the floor of 20.
int Addition::Obtain_battle_AttackSpeed(int points, int interval) {
    int divisor = 1;
    for (int i = 0; i < points; ++i) {
        if (interval >= 60 && interval <= 69) {
            divisor = 2;
        } else if (interval >= 50 && interval <= 59) {
            divisor = 3;
        } else if (interval >= 40 && interval <= 49) {
            divisor = 4;
        } else if (interval >= 30 && interval <= 39) {
            divisor = 5;
        } else if (interval <= 29) {
            // Index 0 is exempt from the break because it divides evenly by any divisor: a start
            // at 29 with at least one point still drops to 28.
            divisor += 10;
            // The divisor now outgrows the index for good: no later point can lower the interval.
            if (divisor > i && i > 0) break;
        }
        if (i % divisor == 0) --interval;
    }
    return std::max(20, interval);
}

// The first 50 points count in full, then every 2nd, 3rd, 4th and 5th index counts in bands of
// ten. So 60 points give 55, 70 give 59 and 90 give 63; index 90 adds the last one, and the result
// stays at 64 however many points follow.
int Addition::Obtain_battle_Immune(int points) {
    int divisor = 1;
    int count = 0;
    for (int i = 0; i < points; ++i) {
        if (i >= 50 && i <= 59) {
            divisor = 2;
        } else if (i >= 60 && i <= 69) {
            divisor = 3;
        } else if (i >= 70 && i <= 79) {
            divisor = 4;
        } else if (i >= 80 && i <= 89) {
            divisor = 5;
        } else if (i >= 90) {
            divisor += 10;
            // From here the divisor stays above the index, so the count is final.
            if (divisor > i) break;
        }
        if (i % divisor == 0) ++count;
    }
    return std::min(90, count);
}

// The learned skills are shared objects that outlive a pass, so what the previous hero or refresh
// left in these fields must go before worn items set them again.
void Addition::ResetSkillBonuses() {
    if (!SumSave::AllHeroSkills) return;
    for (const auto& skill : *SumSave::AllHeroSkills) {
        if (!skill) continue;
        skill->ZodiacCD = 0;
        skill->ZodiacDamage = 0;
        skill->ZodiacNumber = 0;
    }
}

// Assigns its fields instead of adding to them, so it has to run before the bonus steps. A type 1
// hero of level 30 gets 56 x 30 + 240 = 1920 HP, damage 10 to 30 and defence 3 to 5; the divisions
// drop the remainder, so low levels can have 0.
int Addition::HeroBase(crtMaxHeroVO& record, const HeroVO& hero) {
    record.uid = hero.HeroID;
    record.Type = hero.Type;
    record.Name = hero.Name;
    record.Lv = hero.Lv;
    record.Exp = hero.Exp;
    record.index = hero.SelectPos;
    record.Hit = 10;
    record.CritRate = 5;
    record.CritDamage = 150;
    record.MilitaryExploits = SumSave::UserBase ? SumSave::UserBase->MilitaryExploits : 0;
    record.monsterTypes = MonsterTypes::player;

    const int level = hero.Lv;
    switch (hero.Type) {
        case 1:
            record.MaxHP = 56 * static_cast<std::int64_t>(level) + 240;
            record.MaxMP = HeldInInt(5 * std::int64_t{level} + 10);
            record.Damage = level;
            record.DamageMin = level / 3;
            record.Def = level / 6;
            record.DefMin = level / 10;
            record.MagicDef = level / 12;
            record.MagicDefMin = level / 15;
            // This is a percentage, applied by Obtain_Hero after all flat HP is summed: 1920 HP
            // with 50 percent becomes 2880.
            record.ysHP = 50;
            record.move_speed = 360;
            record.attack_range = 200;
            return 80;
        case 2:
            record.MaxHP = 8 * static_cast<std::int64_t>(level) + 60;
            record.MaxMP = HeldInInt(56 * std::int64_t{level} + 160);
            record.MagicAttack = level;
            record.MagicAttackMin = level / 3;
            record.Def = level / 12;
            record.DefMin = level / 15;
            record.MagicDef = level / 6;
            record.MagicDefMin = level / 10;
            record.move_speed = 200;
            record.attack_range = 700;
            return 120;
        case 3:
            record.MaxHP = 32 * static_cast<std::int64_t>(level) + 160;
            record.MaxMP = HeldInInt(36 * std::int64_t{level} + 120);
            record.Taoism = level;
            record.TaoismMin = level / 3;
            record.Damage = level / 10;
            record.DamageMin = level / 10;
            record.Def = level / 7;
            record.DefMin = level / 10;
            record.MagicDef = level / 9;
            record.MagicDefMin = level / 10;
            record.move_speed = 250;
            record.attack_range = 500;
            return 100;
        default:
            // An unknown type keeps the common values set above but gets no class values, and its
            // long interval falls by one for each speed point until it drops below 70.
            return 999;
    }
}

namespace {

// Pieces roll points onto either end of a range, so the sums may end lower above upper; the
// attack ranges read (and roll) from their lower end up.
void OrderRanges(crtMaxHeroVO& r) {
    for (auto [low, high] : {std::pair{&r.DamageMin, &r.Damage}, std::pair{&r.MagicAttackMin, &r.MagicAttack},
                             std::pair{&r.TaoismMin, &r.Taoism}}) {
        // A range summed to 12 - 8 becomes 8 - 12.
        if (*low > *high) std::swap(*low, *high);
    }
}

}  // namespace

std::shared_ptr<crtMaxHeroVO> Addition::Obtain_Hero(std::shared_ptr<crtMaxHeroVO> record) {
    if (!SumSave::CrtAllHero) return record;
    std::shared_ptr<crtMaxHeroVO> result = record;
    // Every pass sums the same worn list (nothing in a pass changes it).
    std::vector<WornPiece> worn;
    TakeWorn(worn);
    for (const auto& hero : *SumSave::CrtAllHero) {
        // Null entries are skipped; if no hero is left, the caller's own record comes back
        // untouched.
        if (!hero) continue;
        auto pass = std::make_shared<crtMaxHeroVO>();
        ResetSkillBonuses();
        // The base interval is kept apart because pass->AttackSpeed collects speed points during
        // the steps and only becomes an interval at the end.
        const int interval = HeroBase(*pass, *hero);
        const int suitMp = WornEquipment(*pass, worn);
        AchievementBonuses(*pass);
        TitleBonuses(*pass);
        PetPointBonuses(*pass);
        BasicSwordsmanship(*pass);
        OrderRanges(*pass);

        // The percentages come after every flat bonus, so they scale the whole sum and not just
        // the class base.
        pass->MaxHP = ScalePercent64(pass->MaxHP, pass->ysHP);
        pass->MaxMP = ScalePercent(pass->MaxMP, suitMp);
        pass->AttackSpeed = Obtain_battle_AttackSpeed(pass->AttackSpeed, interval);
        // The curve replaces points with their result, so it may run only once per record: 60
        // becomes 55, and a second run would make that 53.
        pass->ysResistance = Obtain_battle_Immune(pass->ysResistance);
        pass->ysImmune = Obtain_battle_Immune(pass->ysImmune);
        pass->CritRate = Obtain_battle_Immune(pass->CritRate);
        // Each pass replaces the one before, so the last non-null hero in the list supplies the
        // record.
        result = std::move(pass);
    }
    return result;
}

std::shared_ptr<crtMaxHeroVO> Addition::AdditionText(std::shared_ptr<crtMaxHeroVO> record) {
    auto result = Obtain_Hero(std::move(record));
    // Null is possible only when the caller passed null and no hero produced a record.
    if (!result) return result;
    const auto& state = SumSave::BattleState;

    // Switches read a moment ago (at the sign-in, by the last record) are not read again.
    if (const auto& readOpenBool = TitleCentre().ReadOpenBool; readOpenBool && !SumSave::OpenBoolFresh()) readOpenBool();
    // Tested after the possible re-read, so a switch that has just changed already counts in this
    // call.
    if (SumSave::OpenBoolData && SumSave::OpenBoolData->shuang == 1 && state) state->exp += 100;

    if (SumSave::AllHeroTitles) {
        // Titles are matched by their shown name and the bonuses add up: one each of the four
        // named here raises the drop rate by 40.
        for (const auto& title : *SumSave::AllHeroTitles) {
            if (!title) continue;
            if (title->show_name == "第一神豪") {
                SumSave::isShen = true;
                result->Drop += 10;
            }
            if (title->show_name == "神豪限时") {
                SumSave::isXShen = true;
                result->Drop += 10;
            }
            if (title->show_name == "Buff免广告") {
                SumSave::isMian = true;
                result->Drop += 10;
            }
            if (title->show_name == "风暴之力") result->Drop += 10;
        }
    }

    if (SumSave::MysqlUser && SumSave::MysqlUser->Dispose.Activity >= 2) {
        if (state) {
            state->exp += 200;
            state->moeny += 200;
        }
        result->Drop += 10;
    }

    // Accounts in their first week get a drop and experience bonus.
    try {
        // An exception while the account's age is worked out costs only this bonus; it is logged
        // below and the record is still returned.
        const std::string registered = SumSave::UserConsole ? SumSave::UserConsole->RegisterDate : std::string();
        if (GameControllers::SettlementTransport(registered, 2) < 7) {
            result->Drop += 20;
            if (state) state->exp += 100;
        }
    } catch (const std::exception& error) {
        engine::Log::Warningf("register date not readable, no new-account bonus: {}", error.what());
    }

    // Runs after the last change to Drop so the full sum is compared. The higher value wins: a
    // stored 30 stays when the new record comes to 20.
    if (state) state->drop = std::max(result->Drop, state->drop);
    if (SumSave::Reference) SumSave::Reference->HPHeal = std::max(result->HPHeal, SumSave::Reference->HPHeal);
    return result;
}

} // namespace Common
