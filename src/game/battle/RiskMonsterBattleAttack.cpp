/*
 * Runs an enemy of the wild map, either a monster or the shadow of a hero, against the units in
 * SumSave::battleRiskHealths. Refresh prepares the unit from a record that must already be set,
 * and its argument decides which of the two it shows. Find_Terget aims the attack cadence at the
 * nearest hero or ends the fight when none is left. OnAuto raises Damage and strikes one victim
 * through Attack and BaseAttack.
 */
#include "game/battle/RiskMonsterBattleAttack.h"

#include <algorithm>

#include "engine/Random.h"
#include "game/battle/BattleHealth.h"
#include "game/battle/PlayMovementController.h"
#include "game/battle/UnitTurns.h"
#include "game/battle/riskplayerBattleAttack.h"
#include "game/battle/rules/BattleRules.h"
#include "game/battle/rules/DamageList.h"
#include "game/model/SumSave.h"
#include "game/model/crtMaxHeroVO.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Slider.h"
#include "ui/Text.h"

using Common::SumSave;

const Bindings<RiskMonsterBattleAttack>& RiskMonsterBattleAttack::Children() {
    static const Bindings<RiskMonsterBattleAttack> table{Bind<&RiskMonsterBattleAttack::state>("state")};
    return table;
}

void RiskMonsterBattleAttack::OnCreated() {
    BattleAttack::OnCreated();
    BindChildren(*this, Children());
}

// The suffix keeps these units out of the pool the base name stands for, so a reused object
// carries the right component.
std::string RiskMonsterBattleAttack::PoolName() const { return BattleAttack::PoolName() + "risk"; }

void RiskMonsterBattleAttack::Refresh(const std::string& type) {
    if (state == nullptr) BindChildren(*this, Children());
    crtMaxHeroVO& r = *data;
    target->maxMP = 0.0;
    target->MP = 0.0;
    target->maxHP = static_cast<double>(r.MaxHP);
    target->HP = target->maxHP;
    if (Name != nullptr) Name->SetText(r.show_name + "Lv." + std::to_string(r.Lv));
    if (type.empty()) {
        if (icon != nullptr) icon->SetSpritePath("Show_Icon/Show_Monster/" + r.icon);
        if (Speed != nullptr) Speed->SetMaxValue(static_cast<float>(r.AttackSpeed));
    } else {
        // This writes the name into the record itself, so whoever else holds that record sees the
        // new uid too.
        r.uid = type;
        // A shadow's bar takes its maximum from RiskSpeedBar by hero type, where a monster uses
        // its attack speed directly.
        if (Speed != nullptr) Speed->SetMaxValue(static_cast<float>(battle::rules::RiskSpeedBar(r.Type, r.AttackSpeed)));
        if (icon != nullptr) icon->SetSpritePath("Show_Icon/BattlePlayer/" + std::to_string(r.Type));
    }
    if (icon != nullptr) icon->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
    // Damage grows with each turn, so without this reset a reused unit would begin with the
    // strength of its last fight.
    Def = 0;
    Damage = 0;
    CloseTerget();
}

void RiskMonsterBattleAttack::LockTerget() {
    if (state != nullptr) state->object()->SetActive(true);
}

void RiskMonsterBattleAttack::CloseTerget() {
    if (state != nullptr) state->object()->SetActive(false);
}

void RiskMonsterBattleAttack::Find_Terget() {
    // An empty hero side ends the fight only if the hero records are loaded and not empty; before
    // that, an empty list just means there is nothing to aim at.
    if (SumSave::battleRiskHealths.empty()) {
        battle::BattleScreen* s = Screen(3);
        if (s != nullptr && SumSave::crtHeroMaxs && !SumSave::crtHeroMaxs->empty()) s->Game_Over();
        return;
    }
    Terget = Nearest(SumSave::battleRiskHealths);
    // The movement controller charges only while it has a target, so the choice has to be passed
    // on to it.
    if (Terget && play_move != nullptr) play_move->target = Terget.get();
}

// The bonus is raised before the strike, so the first attack already carries it: with MagicAttack
// 30 and Damage 50 in the record, it is 40 on the first turn and 80 on the second.
void RiskMonsterBattleAttack::OnAuto() {
    BattleAttack::OnAuto();
    // The longer the fight, the harder the enemy hits (Refresh starts it again from 0).
    Damage += (data->MagicAttack + data->Damage) / 2;
    victims_.clear();
    for (BattleHealth* h : SumSave::battleRiskHealths) {
        if (auto* p = h->GetComponent<riskplayerBattleAttack>()) victims_.push_back(p);
    }
    Attack(victims_);
}

void RiskMonsterBattleAttack::Attack(std::vector<riskplayerBattleAttack*>& battleHealths) {
    if (riskplayerBattleAttack* victim = battle::TurnVictim(*this, battleHealths)) BaseAttack(*victim);
}

// The roll sees only the two records and the accumulated bonus.
void RiskMonsterBattleAttack::BaseAttack(riskplayerBattleAttack& player) {
    const battle::rules::MonsterHit hit = battle::rules::RiskMonsterDamage(*data, Damage, *player.Data());
    player.target->TakeDamage(hit.damage, player, static_cast<int>(hit.critical ? DamageList::暴击 : DamageList::伤害));
}

void RiskMonsterBattleAttack::StateMonster(float value) {
    // The new value replaces the old one instead of adding to it, cut to a whole number and capped
    // by the larger defence. With Def 30 and MagicDef 20 in the record, 12.9 gives 12 and 50 gives
    // 30.
    Def = std::min(static_cast<int>(value), std::max(data->Def, data->MagicDef));
    ui::Image* picture = targetIcon ? targetIcon.get() : icon;
    // The blue tint on the unit's own icon lasts until Refresh paints it white again.
    if (picture != nullptr) picture->SetColor({0.0f, 0.0f, 1.0f, 1.0f});
}

void RiskMonsterBattleAttack::OnDestroyed() {
    if (auto* button = GetComponent<ui::Button>()) button->SetEnabled(false);
}
