/*
 * Runs one hero-side unit's turn against the wild-map enemies, with the damage numbers coming from
 * battle::rules. Find_Terget picks whom to approach, while OnAuto strikes through the shared list
 * SumSave::battleRiskMonsterHealths, so the unit hit need not be the one approached. PaySkill
 * charges MP first, then SkillBattleAttack sends the skill by its EffectType to healing, mending a
 * summon, a state on the enemies, or BaseAttack. Healing works on the other shared list,
 * SumSave::battleRiskHealths. The unit's data and target must be set before these methods run,
 * because they are read without a null check.
 */
#include "game/battle/riskplayerBattleAttack.h"

#include <algorithm>

#include "engine/Random.h"
#include "game/battle/BattleHealth.h"
#include "game/battle/PlayMovementController.h"
#include "game/battle/RiskMonsterBattleAttack.h"
#include "game/battle/SkillBattleItem.h"
#include "game/battle/UnitTurns.h"
#include "game/battle/rules/BattleRules.h"
#include "game/battle/rules/DamageList.h"
#include "game/framework/AudioManager.h"
#include "game/model/SkillVO.h"
#include "game/model/SumSave.h"
#include "game/model/crtMaxHeroVO.h"
#include "ui/Slider.h"
#include "ui/Text.h"

using Common::SumSave;
using engine::Random;

namespace {

// The wild map's skill factor: a decimal from minDamage to ZodiacDamage + maxDamage.
float RiskFactor(const SkillVO& skill) {
    // ZodiacDamage is added here as a flat amount: 100 to 150 with ZodiacDamage 20 draws from 100
    // to 170, whereas battle::rules::SkillFactor would raise the upper end by 20 percent, to 180.
    return Random::Range(static_cast<float>(skill.minDamage), skill.ZodiacDamage + static_cast<float>(skill.maxDamage));
}

// Gives null both for an index past the end and for a unit without the wild-map component, so
// callers test one result. The list entry itself must not be null.
RiskMonsterBattleAttack* EnemyAt(std::vector<BattleHealth*>& list, std::size_t i) {
    return i < list.size() ? list[i]->GetComponent<RiskMonsterBattleAttack>() : nullptr;
}

}  // namespace

std::string riskplayerBattleAttack::PoolName() const { return BattleAttack::PoolName() + "risk"; }

void riskplayerBattleAttack::Refresh() {
    // RefreshHeroSide runs for every unit, but its result is kept just for a pet, since OnAuto
    // heals other units from data->HPHeal.
    const int petHeal = RefreshHeroSide(battle::rules::RiskSpeedBar(data->Type, data->AttackSpeed));
    if (data->monsterTypes == MonsterTypes::Pet) PetHPHeal = petHeal;
}

// Swaps the stats during a fight: the maxima and the speed bar follow the new data, while current
// HP and MP are not set here. Everything is read from data because basedata is empty after the
// move.
void riskplayerBattleAttack::UpdateBattle(std::shared_ptr<crtMaxHeroVO> basedata) {
    data = std::move(basedata);
    target->maxHP = static_cast<double>(data->MaxHP);
    target->maxMP = data->MaxMP;
    if (Speed != nullptr) Speed->SetMaxValue(static_cast<float>(battle::rules::RiskSpeedBar(data->Type, data->AttackSpeed)));
}

void riskplayerBattleAttack::Find_Terget() {
    // With no enemy listed the unit stays idle: no turn step, no regeneration.
    if (SumSave::battleRiskMonsterHealths.empty()) return;
    BattleHealth* nearest = Nearest(SumSave::battleRiskMonsterHealths);
    Terget = nearest;
    if (auto* m = nearest->GetComponent<RiskMonsterBattleAttack>()) m->LockTerget();
    if (play_move != nullptr) play_move->target = nearest;
}

// The bar's order is the priority. Even at reduced cost the MP must cover the full BattleSpell: a
// skill of 50 with a 20 percent discount needs 50 MP but takes 40. The local shared_ptr keeps the
// skill alive whatever UseSkill does to the button.
std::shared_ptr<SkillVO> riskplayerBattleAttack::PaySkill(bool reducedCost) {
    for (const engine::Ref<SkillBattleItem>& ref : skills) {
        SkillBattleItem* button = ref.get();
        if (button == nullptr || !button->data) continue;
        const std::shared_ptr<SkillVO> skill = button->data;
        if (!skill->isCoding || (reducedCost && skill->magName == "玄武荆棘盾")) continue;
        if (target->MP < skill->BattleSpell) continue;
        const int cost = reducedCost ? battle::rules::SkillCost(*data, skill->BattleSpell) : skill->BattleSpell;
        target->UseMp(cost);
        button->UseSkill();
        return skill;
    }
    return nullptr;
}

void riskplayerBattleAttack::OnAuto() {
    BattleAttack::OnAuto();
    // A paralysed turn is used up counting down by one; it gives no regeneration and no attack.
    if (paralysis > 0) {
        paralysis -= 1;
        return;
    }
    const bool pet = data->monsterTypes == MonsterTypes::Pet;
    target->HealConsumables(pet ? PetHPHeal : data->HPHeal, 1);
    target->HealConsumables(data->MPHeal, 2);
    auto& enemies = SumSave::battleRiskMonsterHealths;
    if (enemies.empty()) return;
    if (AudioManager* audio = AudioManager::Instance.get()) audio->playAudio(ClipEnum::攻击敌人);
    if (const std::shared_ptr<SkillVO> skill = PaySkill(true)) {
        SkillBattleAttack(skill, enemies);
        return;
    }
    if (auto* m = EnemyAt(enemies, static_cast<std::size_t>(Random::Range(0, static_cast<int>(enemies.size()))))) {
        BaseAttack(*m, nullptr);
    }
}

// Strikes without the paralysis check, regeneration or sound of OnAuto, and pays the skill's full
// BattleSpell.
void riskplayerBattleAttack::Attack(std::vector<BattleHealth*>& battleHealths) {
    if (battleHealths.empty()) return;
    if (const std::shared_ptr<SkillVO> skill = PaySkill(false)) {
        SkillBattleAttack(skill, battleHealths);
        return;
    }
    if (auto* m = EnemyAt(battleHealths, static_cast<std::size_t>(Random::Range(0, static_cast<int>(battleHealths.size()))))) {
        BaseAttack(*m, nullptr);
    }
}

void riskplayerBattleAttack::SkillBattleAttack(const std::shared_ptr<SkillVO>& skillPtr,
                                               std::vector<BattleHealth*>& battleHealths) {
    const SkillVO& skill = *skillPtr;
    const auto [targets, hits] = battle::rules::SkillTargets(skill);
    // Healing and summon skills act on the unit's own side, so they are handled before the
    // empty-list check. The MP is already spent here, and an early return does not give it back.
    if (skill.EffectType == 4) {
        TreatmentSkill(skill);
        return;
    }
    if (skill.EffectType == 5) {
        if (data->Type == 3) CallPet(skillPtr);
        return;
    }
    if (battleHealths.empty()) return;
    if (skill.EffectType == 6) {
        if (data->Type == 3) StateMonster(skill, battleHealths);
        return;
    }
    battle::SkillHits<RiskMonsterBattleAttack>(battleHealths, targets, hits,
                                               [this, &skill](RiskMonsterBattleAttack& m) { BaseAttack(m, &skill); });
}

void riskplayerBattleAttack::BaseAttack(RiskMonsterBattleAttack& m, const SkillVO* skill) {
    const battle::rules::HeroHit hit =
        battle::rules::RiskHeroDamage(*data, *m.Data(), m.Def, skill, SumSave::LoadScene == 88);
    static const std::string kNone;
    const std::string& text = skill != nullptr ? skill->magName : kNone;
    if (hit.kind == battle::rules::HitKind::Miss) {
        m.target->TakeDamage(1.0f, m, static_cast<int>(DamageList::未命中), text);
        return;
    }
    const int kind = static_cast<int>(hit.kind == battle::rules::HitKind::Critical ? DamageList::暴击 : DamageList::伤害);
    // The boss flag is read before the hit lands, so it does not depend on what TakeDamage does to
    // the enemy. A miss has returned by now and is not reported to the screen.
    const bool boss = m.Data()->monsterTypes == MonsterTypes::Boss;
    m.target->TakeDamage(hit.damage, m, kind, text);
    if (battle::BattleScreen* s = boss ? Screen(3) : nullptr) s->ShowBossDamage(static_cast<double>(hit.damage));
}

void riskplayerBattleAttack::TreatmentSkill(const SkillVO& skill) {
    const float f = RiskFactor(skill);
    const int t = battle::rules::TaoismDraw(*data);
    // The drawn factor is a percentage of the drawn Taoism: 150 with a draw of 40 heals 60.
    const float amount = f * static_cast<float>(t) / 100.0f;
    const float whole = static_cast<float>(static_cast<long long>(amount));
    auto& side = SumSave::battleRiskHealths;
    if (skill.magName == "九尾长生诀") {
        for (BattleHealth* h : side) {
            // This skill ignores the draw and heals each unit by maxDamage percent of its own
            // maxHP: 15 percent of 2000 is 300.
            h->HealConsumables(static_cast<double>(static_cast<long long>(h->maxHP * skill.maxDamage / 100.0)), 1);
        }
        return;
    }
    if (skill.Effect == 2) {
        for (BattleHealth* h : side) h->HealConsumables(whole, 1);
        return;
    }
    // The caster comes first when at half HP or below. Otherwise the lowest current HP wins, not
    // the lowest share: 300 of 400 is chosen over 500 of 5000, and a tie keeps the earlier unit.
    if (target->HP <= target->maxHP / 2.0) {
        target->HealConsumables(amount, 1);
        return;
    }
    BattleHealth* lowest = nullptr;
    for (BattleHealth* h : side) {
        if (lowest == nullptr || h->HP < lowest->HP) lowest = h;
    }
    if (lowest != nullptr) lowest->HealConsumables(whole, 1);
}

void riskplayerBattleAttack::CallPet(const std::shared_ptr<SkillVO>& skill) {
    // No creature is summoned in the wild map; the first living one of this skill is mended.
    for (BattleHealth* h : SumSave::battleRiskHealths) {
        // The search ends at the first living summon whatever its name; it regains a twentieth of
        // its maxHP (100 of 2000) if its name matches the skill.
        auto* unit = h->GetComponent<riskplayerBattleAttack>();
        if (unit == nullptr || !unit->Data() || unit->Data()->monsterTypes != MonsterTypes::Call || h->HP <= 0.0) continue;
        if (unit->Data()->Name == skill->magName) h->RegainHP(h->maxHP / 20.0f);
        return;
    }
}

void riskplayerBattleAttack::StateMonster(const SkillVO& skill, std::vector<BattleHealth*>& battleHealths) {
    const float f = RiskFactor(skill);
    const int t = battle::rules::TaoismDraw(*data);
    const float v = std::max(f * static_cast<float>(t) / 100.0f, 1.0f);
    // The reach counts list positions from the front. With ZodiacNumber 2, Effect 1 and five
    // enemies, the first three are visited; a WorldBoss among them is skipped without a
    // replacement. All share the single value drawn above.
    const int n = std::min(skill.ZodiacNumber + skill.Effect, static_cast<int>(battleHealths.size()));
    for (int p = 0; p < n; ++p) {
        auto* m = EnemyAt(battleHealths, static_cast<std::size_t>(p));
        if (m == nullptr || !m->Data() || m->Data()->monsterTypes == MonsterTypes::WorldBoss) continue;
        m->StateMonster(v);
    }
}
