/*
 * Plays a monster's side of a fight on the hero screens. Refresh loads the unit from its record,
 * and the screen has to set that record first because data is dereferenced unchecked. On its turn
 * OnAuto gathers the hero units on the field and hands them to Attack, which picks one victim, and
 * BaseAttack rolls and deals the hit. Def and Damage live on the component between turns, so what
 * poison adds to Def lasts until the next Refresh.
 */
#include "game/battle/MonsterBattleAttack.h"

#include <algorithm>

#include "engine/Random.h"
#include "game/battle/BattleHealth.h"
#include "game/battle/UnitTurns.h"
#include "game/battle/playerBattleAttack.h"
#include "game/battle/rules/BattleRules.h"
#include "game/battle/rules/DamageList.h"
#include "game/cloud/service/称号中心.h"
#include "game/framework/ShowColor.h"
#include "game/model/SumSave.h"
#include "game/model/User_OffLineSettingVO.h"
#include "game/model/crtMaxHeroVO.h"
#include "game/model/user_pet_vo.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Slider.h"
#include "ui/Text.h"

using MVC::ShowColor;
using Common::SumSave;
using engine::Random;

const Bindings<MonsterBattleAttack>& MonsterBattleAttack::Children() {
    static const Bindings<MonsterBattleAttack> table{Bind<&MonsterBattleAttack::state>("state")};
    return table;
}

void MonsterBattleAttack::OnCreated() {
    BattleAttack::OnCreated();
    BindChildren(*this, Children());
}

void MonsterBattleAttack::Refresh() {
    // A missing marker means the children are not bound yet, so Refresh binds them itself and does
    // not depend on OnCreated having run.
    if (state == nullptr) BindChildren(*this, Children());
    const crtMaxHeroVO& r = *data;
    target->maxMP = 0.0f;
    target->MP = 0.0f;
    target->maxHP = static_cast<double>(r.MaxHP);
    target->HP = target->maxHP;
    if (Speed != nullptr) Speed->SetMaxValue(static_cast<float>(r.AttackSpeed));
    if (Name != nullptr) {
        Name->SetText((r.Age > 0 ? ShowColor::Red("[黄金级]") : std::string()) + r.show_name + "Lv." +
                      std::to_string(r.Lv));
    }
    if (icon != nullptr) {
        icon->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
        icon->SetSpritePath("Show_Icon/Show_Monster/" + r.icon);
    }
    // StateMonster adds to the old Def, so a unit used again without this reset would start its
    // new fight already weakened.
    Def = 0;
    Damage = 0;
    CloseTerget();
}

void MonsterBattleAttack::LockTerget() {
    if (state != nullptr) state->object()->SetActive(true);
}

void MonsterBattleAttack::CloseTerget() {
    if (state != nullptr) state->object()->SetActive(false);
}

void MonsterBattleAttack::OnAuto() {
    BattleAttack::OnAuto();
    // The member list is emptied and refilled on each turn, so units that left the field since the
    // last turn cannot be chosen.
    players.clear();
    for (BattleHealth* h : OnField(SumSave::battleHealths)) {
        if (auto* p = h->GetComponent<playerBattleAttack>()) players.push_back(p);
    }
    Attack(players);
}

void MonsterBattleAttack::Attack(std::vector<playerBattleAttack*>& battleHealths) {
    // TurnVictim may return null, and then the turn passes without a hit.
    if (playerBattleAttack* victim = battle::TurnVictim(*this, battleHealths)) BaseAttack(*victim);
}

void MonsterBattleAttack::BaseAttack(playerBattleAttack& player) {
    const crtMaxHeroVO& r = *data;
    const crtMaxHeroVO& victim = *player.Data();
    if (SumSave::LoadScene == 16) {
        // The random step stops once paralysis is 3, but the boss step below has no limit: a boss
        // facing a hero at 2 can raise it to 3 here and to 4 there.
        if (player.paralysis <= 2 && Random::Range(0, 100) < 30) player.paralysis += 1;
        if (r.monsterTypes == MonsterTypes::Boss) {
            // A boss regains a twentieth of its maximum with each attack in this scene, before its
            // hit is rolled: 1000 MaxHP gives back 50.
            target->RegainHP(static_cast<double>(r.MaxHP / 20));
            player.paralysis += 1;
        }
    }
    const battle::rules::MonsterHit hit = battle::rules::MonsterDamage(r, Damage, victim, player.Def, player.RedDrop);
    player.target->TakeDamage(hit.damage, player,
                              static_cast<int>(hit.critical ? DamageList::暴击 : DamageList::伤害));
    // Hitting a summoned unit never sets off the pets' reflection below.
    if (victim.monsterTypes == MonsterTypes::Call || !SumSave::crt_pets) return;
    for (const auto& pet : *SumSave::crt_pets) {
        const auto& reserve = pet->pet_reserve_state;
        if (reserve.size() < 5 || reserve[4] < 1) continue;
        // The chance grows by 3 per point of reserve[4]: 1 point passes on draws below 8, 10
        // points below 35, and from 32 points the roll cannot fail. Each pet rolls for itself, so
        // one hit can be reflected several times.
        if (Random::Range(0, 100) >= reserve[4] * 3 + 5) continue;
        const int v = pet->pet_skill_state.size() > 4 ? pet->pet_skill_state[4] : 0;
        // The setting silences only the message; the reflected damage is dealt either way.
        if (SumSave::user_OffLine == nullptr || SumSave::user_OffLine->OpenShow == 0) {
            称号中心::Pet_show("触发特效," + std::string(kPetSkillNames[4]) + " 反弹" + std::to_string(v) + "伤害");
        }
        target->TakeDamage(static_cast<double>(v), *this, static_cast<int>(DamageList::反射_魔),
                           "反弹伤害" + std::to_string(v));
    }
}

void MonsterBattleAttack::StateMonster(float value, float defValue, float hpValue) {
    const crtMaxHeroVO& r = *data;
    // Both amounts are cut to whole numbers before they join the old Def, and the larger of the
    // two defences is the ceiling. With Def 20, value 10.9 and defValue 5.9 the sum is 35; if the
    // record has Def 30 and MagicDef 25, the result is 30.
    Def = std::min(static_cast<int>(value) + static_cast<int>(defValue) + Def, std::max(r.Def, r.MagicDef));
    const int amount = static_cast<int>(hpValue);
    target->TakeDamage(static_cast<double>(amount), *this, static_cast<int>(DamageList::中毒),
                       "中毒伤害 " + std::to_string(amount));
    // The line reports the total taken so far, not what this application added.
    Show_Info(r.Name + " 中毒降低" + std::to_string(Def) + "防御");
    ui::Image* picture = targetIcon ? targetIcon.get() : icon;
    if (picture != nullptr) picture->SetColor({0.0f, 0.0f, 1.0f, 1.0f});
}

void MonsterBattleAttack::OnDestroyed() {
    if (auto* button = GetComponent<ui::Button>()) button->SetEnabled(false);
    if (battle::BattleScreen* s = Screen(4)) s->RefreshPos(*this);
}
