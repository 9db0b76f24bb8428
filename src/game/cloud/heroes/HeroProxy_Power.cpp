// The battle record of the player's hero and the five shares of the power figure.
#include <memory>

#include "game/framework/HeroHooks.h"
#include "game/cloud/heroes/HeroProxy.h"
#include "game/framework/NotiList.h"
#include "game/heroes/rules/Addition.h"
#include "game/model/Animal_Ring_VO.h"
#include "game/model/Bag_Base_VO.h"
#include "game/model/HeroVO.h"
#include "game/model/SkillVO.h"
#include "game/model/StateVO.h"
#include "game/model/SumSave.h"
#include "game/model/UserPetVO.h"
#include "game/model/crtMaxHeroVO.h"

using Common::SumSave;
using MVC::NotiList;

namespace {

// The level is the table index itself, 0 to 10: level 4 gives 200 and level 10 gives 700. A level
// outside that range adds nothing instead of reading past the table.
float SkillPowerOf(int expLv) {
    static constexpr float kPower[] = {20, 40, 60, 80, 200, 240, 280, 400, 480, 560, 700};
    return expLv >= 0 && expLv <= 10 ? kPower[expLv] : 0.0f;
}

// Pet levels start at 1, so the index is one lower than the level: level 1 gives 500 and level 8
// gives 12000, while 0 or 9 gives 0.
float PetPowerOf(int lv) {
    static constexpr float kPower[] = {500, 1000, 2000, 3000, 5000, 7000, 9000, 12000};
    return lv >= 1 && lv <= 8 ? kPower[lv - 1] : 0.0f;
}

// Adds the five stored shares again without recomputing any. An updater must therefore store its
// own share before calling this; the other four count with whatever value they were last given.
void SumShares() {
    SumSave::totalPower = SumSave::heroPower + SumSave::animalRingPower + SumSave::petPower + SumSave::skillPower +
                          SumSave::specialPorpPower;
}

float F(int v) { return static_cast<float>(v); }

} // namespace

// Rebuilds the battle record and battle state from nothing. A missing hero list ends it at once,
// but an empty list still goes through and replaces the old record.
void HeroProxy::UpdateCrtMaxHero() {
    if (!SumSave::CrtAllHero) return;
    SumSave::crtHeroMaxs.emplace();
    SumSave::BattleState = std::make_shared<StateVO>();
    // A null result leaves crtHeroMaxs present but empty, which the emptiness test before the
    // leaderboard read relies on.
    if (auto record = Common::Addition::AdditionText(std::make_shared<crtMaxHeroVO>())) {
        SumSave::crtHeroMaxs->push_back(record);
    }
    // This adds to the state replaced in this call, so repeated rebuilds do not pile up 100 each.
    SumSave::BattleState->exp += 100;
    framework::HeroHooks::UpdateBattle();
    SendNotification(NotiList::UpdateHeroPower);
    SendNotification(NotiList::UpdateSpecialPropPower);
    // Without a hero the record is blank: it must not become an entry of the zone's leaderboard.
    if (!SumSave::crtHeroMaxs->empty() && !SumSave::CrtAllHero->empty() && !SumSave::user_ranks) Read_User_Ranks();
}

void HeroProxy::UpdateAttributePower() {
    float sum = 0;
    if (SumSave::crtHeroMaxs) {
        for (const auto& r : *SumSave::crtHeroMaxs) {
            if (!r) continue;
            // Each minimum and maximum pair counts with its average: Def 20 with DefMin 10 adds
            // 15. The single values are weighted, so Hit 4 adds 20 and Lucky 2 adds 40.
            sum += 0.5f * (F(r->DefMin) + F(r->Def)) + 0.5f * (F(r->MagicDefMin) + F(r->MagicDef)) +
                   0.5f * (F(r->Damage) + F(r->DamageMin)) + 0.5f * (F(r->MagicAttack) + F(r->MagicAttackMin)) +
                   0.5f * (F(r->TaoismMin) + F(r->Taoism)) + 5 * F(r->Hit) + 5 * F(r->Dodge) +
                   10 * F(r->CritRate) + 10 * F(r->CritDamage) + 20 * F(r->Lucky) + 10 * F(r->AttackSpeed) +
                   3 * F(r->Double) + 10 * F(r->Drop) + 3 * F(r->HPHeal) + 3 * F(r->MPHeal);
        }
    }
    SumSave::heroPower = sum;
    SumShares();
    framework::HeroHooks::BagPowerValue(SumSave::totalPower);
    framework::HeroHooks::GuideCheckPower();
}

// The shares below are the sum over what the player has now: a list that is missing or empty, or
// one without a counted member, gives 0 instead of keeping the share of what is gone.
void HeroProxy::UpdateSkillPower() {
    float sum = 0;
    if (SumSave::AllHeroSkills) {
        for (const auto& skill : *SumSave::AllHeroSkills) {
            // Only skills with isselet of 1 or more count; the others add nothing, whatever their
            // level.
            if (skill && skill->isselet >= 1) sum += SkillPowerOf(skill->expLv);
        }
    }
    SumSave::skillPower = sum;
    SumShares();
    framework::HeroHooks::BagPowerValue(SumSave::totalPower);
}

void HeroProxy::UpdatePetPower() {
    float sum = 0;
    if (SumSave::CrtAllPet) {
        for (const auto& pet : *SumSave::CrtAllPet) {
            if (pet) sum += PetPowerOf(pet->Lv);
        }
    }
    SumSave::petPower = sum;
    SumShares();
    framework::HeroHooks::BagPowerValue(SumSave::totalPower);
}

void HeroProxy::UpdateAnimalRingPower() {
    float sum = 0;
    if (SumSave::CrtAllAnimalRings) {
        for (const auto& ring : *SumSave::CrtAllAnimalRings) {
            if (ring) sum += AnimalRingItemPower(*ring);
        }
    }
    SumSave::animalRingPower = sum;
    SumShares();
    framework::HeroHooks::BagPowerValue(SumSave::totalPower);
}

void HeroProxy::UpdateSpecialPropPower() {
    float sum = 0;
    for (const auto& item : SumSave::CrtAllEquip) {
        if (item && item->StdMode == "Special") sum += 1000;
    }
    SumSave::specialPorpPower = sum;
    // Only the stored total changes here; BagPowerValue receives it with the next share update
    // that calls the hook.
    SumShares();
}

// Percentage applied to a ring's values. InitialGrow equal to the maximum age gives 150; otherwise
// it is the whole percentage plus 20, so 50 of 80 gives 62 + 20 = 82. The c == 0 test prevents a
// division by zero and leaves 20.
int HeroProxy::stableValue(const Animal_Ring_VO& ring) {
    const int c = SumSave::ZodiacMaxAgeOf(ring.lv);
    if (ring.InitialGrow == c) return 150;
    return (c == 0 ? 0 : ring.InitialGrow * 100 / c) + 20;
}

float HeroProxy::AnimalRingItemPower(const Animal_Ring_VO& ring) {
    const int s = stableValue(ring);
    // The division is done in integers before the conversion, so fractions are dropped: OneValue
    // 33 at 82 percent gives 27, not 27.06.
    const float c = F(ring.OneValue * s / 100);
    const float d = F(ring.TwoValue * s / 100);
    // Every type gets this base: InitialGrow 50 and Damage 2 give 5 + 10 = 15. Types without a
    // case below, such as 1 or 8, are worth the base alone.
    const float b = 0.1f * F(ring.InitialGrow) + 5 * F(ring.Damage);
    switch (ring.type) {
        case 2: return b + c;
        case 3: return b + 0.5f * c + 5 * d;
        case 4: return b + 0.5f * d + 5 * d + 10 * d;
        case 5: return b + 3 * d;
        case 6:
        case 10: return b + 5 * d;
        case 7:
        case 9: return b + 5 * d + 10 * d;
        case 11: return b + d;
        case 12: return b + 0.5f * c;
        default: return b;
    }
}
