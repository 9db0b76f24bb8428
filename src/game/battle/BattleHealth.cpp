/*
 * Keeps a unit's HP, MP and shield and carries it from a hit to its return to the pool. A
 * TakeDamage overload lowers HP, and a fatal hit takes the unit out of the target lists and arms a
 * countdown that OnFrame finishes. A monster's death also pays experience, task progress and loot
 * at once, while a level gained by it waits for the next frame. The object stays active during the
 * countdown, so its last damage text can still show.
 */
#include "game/battle/BattleHealth.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "game/battle/BattleTexts.h"
#include "game/battle/ConfigBattle.h"
#include "game/battle/MonsterBattleAttack.h"
#include "game/battle/RiskMonsterBattleAttack.h"
#include "game/battle/playerBattleAttack.h"
#include "game/battle/riskplayerBattleAttack.h"
#include "game/battle/rules/BattleRules.h"
#include "game/battle/rules/DamageList.h"
#include "game/framework/AlertDec.h"
#include "game/framework/NotiList.h"
#include "game/framework/ScreenInFront.h"
#include "game/framework/ObjectPoolManager.h"
#include "game/model/HeroVO.h"
#include "game/model/StateVO.h"
#include "game/model/SumSave.h"
#include "game/model/User_OffLineSettingVO.h"
#include "game/model/crtMaxHeroVO.h"
#include "game/model/usermilitaryexploitstaskVO.h"

using Common::SumSave;
namespace {

// Without stored settings this is 0, which shows both damage texts and kill news; 2 turns the
// damage texts off, and kill news needs exactly 0.
int OpenShow() { return SumSave::user_OffLine ? SumSave::user_OffLine->OpenShow : 0; }

std::string KindName(int aMAGE) { return std::string(EnumName(static_cast<DamageList>(aMAGE))); }

// Truncates toward zero: 12.9 is shown as 12 and a hit of 0.4 as 0.
std::string Whole(double value) { return std::to_string(static_cast<long long>(value)); }

}  // namespace

void BattleHealth::OnCreated() {
    HP = maxHP;
    MP = maxMP;
}

void BattleHealth::OnDestroyed() {
    // Every list: while the whole object is destroyed its acting component may already be gone,
    // and a health left listed would be a target that no longer exists.
    for (std::vector<BattleHealth*>* list : {&SumSave::battleHealths, &SumSave::battleMonsterHealths,
                                             &SumSave::battleRiskHealths, &SumSave::battleRiskMonsterHealths}) {
        // Removing a unit that is not listed changes nothing, so this can run at death and again
        // when the object is destroyed.
        list->erase(std::remove(list->begin(), list->end(), this), list->end());
    }
}

void BattleHealth::OnHidden() {
    // An object hidden by other means drops its pending return, so it is not pushed to the pool
    // later in its next use.
    StopAllRoutines();
    pooling_ = false;
}

void BattleHealth::OnFrame() {
    // The frame of the death itself is skipped, so neither the level nor the countdown is handled
    // inside the attack.
    if (!pooling_ || engine::Time::frameCount() <= poolArmed_) return;
    // The kill that filled the bar takes the level on the next frame, outside the attack that
    // made it (the level is stored and the heroes' totals are built anew), so the bar never shows
    // more than its level needs while it waits for the settlement.
    if (levelDue_) {
        levelDue_ = false;
        // Asked again because the level may have been taken since the kill, for instance through
        // another monster that fell in the same frame. The amount sent is 0 because the experience
        // was already added at the death.
        if (SumSave::crtHero && battle::rules::LevelReached(SumSave::crtHero->Lv, SumSave::crtHero->Exp)) {
            SendNotification(MVC::NotiList::Add_Exp, std::int64_t{0});
        }
    }
    poolElapsed_ += engine::Time::deltaTime();
    // A fallen unit leaves the field at a motion step, with the numbers and labels.
    if (poolElapsed_ < 0.3f || !engine::Time::motionStepBegan()) return;
    pooling_ = false;
    if (ObjectPoolManager* pools = ObjectPoolManager::instance.get()) {
        pools->PushObjectToPool(poolName_, object());
    } else {
        object()->SetActive(false);
    }
}

void BattleHealth::Clear() {
    // Done before the activity test, so an inactive unit lets go of its skill buttons too.
    if (auto* unit = GetComponent<BattleAttack>()) unit->skills.clear();
    if (!object()->activeInHierarchy()) return;
    StopAllRoutines();
    // A unit already on its way to the pool starts its 0.3 s anew. A level still due is kept and
    // handled in the new countdown. No experience or loot is paid here.
    pooling_ = false;
    OnDestroyed();
    auto* unit = GetComponent<BattleAttack>();
    WaitAndDestory(unit != nullptr ? unit->PoolName() : std::string());
}

// The sign of the cost is ignored and MP stops at 0: with 10 MP, both 30 and -30 leave 0.
void BattleHealth::UseMp(double value) { MP = std::max(0.0, MP - std::fabs(value)); }

// Type 1 restores HP, 2 restores MP and 3 both; other types do nothing. The text argument is not
// used.
void BattleHealth::HealConsumables(double value, int type, const std::string&) {
    if (type == 1 || type == 3) HP = std::min(maxHP, HP + value);
    if (type == 2 || type == 3) MP = std::min(maxMP, MP + value);
}

void BattleHealth::RegainHP(double value) { HP = std::min(maxHP, HP + value); }

void BattleHealth::TakeDamage(double damage, playerBattleAttack& hero, int aMAGE) {
    // A fallen unit stays active until it is pooled; ignoring further hits keeps its death from
    // running twice.
    if (HP <= 0.0) return;
    if (add_hp > 0.0) {
        // A shield of 30 takes a hit of 30 whole, with no floating text. Against a hit of 50 it is
        // used up, and HP and the text both get the remaining 20.
        if (add_hp >= damage) {
            add_hp -= damage;
            return;
        }
        damage -= add_hp;
        add_hp = 0.0;
    }
    HP -= damage;
    if (HP <= 0.0) {
        OnDestroyed();
        WaitAndDestory(hero.Data() ? hero.Data()->Name : std::string());
    }
    if (OpenShow() != 2) Hurt(KindName(aMAGE) + "-" + Whole(damage), 1);
}

void BattleHealth::TakeDamage(double damage, MonsterBattleAttack& monster, int aMAGE, const std::string& skill) {
    if (HP <= 0.0) return;
    // The world boss's reward and the shared HP go by the damage the fight dealt it.
    if (monster.Data() && monster.Data()->monsterTypes == MonsterTypes::WorldBoss && damage > 0.0) {
        // Counted before HP is lowered and capped by what was left: a hit of 250 on 100 HP adds
        // 100.
        SumSave::WorldBossDamage += static_cast<std::int64_t>(std::min(damage, HP));
    }
    HP -= damage;
    isDead = false;
    if (monster.Data() && monster.Data()->monsterTypes != MonsterTypes::Nothing) {
        // Comes after the loss and before the death, so the bar shows the new HP while the monster
        // is still listed.
        if (battle::BattleScreen* s = monster.Screen(4)) s->ShowBossSlider(monster);
    }
    if (OpenShow() != 2) Hurt(skill + KindName(aMAGE) + " -" + Whole(damage), 1);
    if (HP > 0.0) return;
    // Must come before the pooling, so this object's own poison ticks do not run on into its next
    // use.
    monster.newValueClear();
    WaitAndDestory(monster);
}

void BattleHealth::TakeDamage(double damage, riskplayerBattleAttack& hero, int aMAGE) {
    if (HP <= 0.0) return;
    HP -= damage;
    if (HP <= 0.0) {
        OnDestroyed();
        // PoolName is used instead of the record's Name, because wild-map units have pool names of
        // their own.
        WaitAndDestory(hero.PoolName());
    }
    if (OpenShow() != 2) Hurt(KindName(aMAGE) + "-" + Whole(damage), 1);
}

void BattleHealth::TakeDamage(double damage, RiskMonsterBattleAttack& monster, int aMAGE, const std::string& skill) {
    if (HP <= 0.0) return;
    HP -= damage;
    if (monster.Data() && monster.Data()->monsterTypes != MonsterTypes::Nothing) {
        if (battle::BattleScreen* s = monster.Screen(3)) s->ShowBossSlider(monster);
    }
    if (OpenShow() != 2) Hurt(skill + KindName(aMAGE) + " -" + Whole(damage), 1);
    if (HP > 0.0) return;
    WaitAndDestory(monster);
}

void BattleHealth::WaitAndDestory(RiskMonsterBattleAttack& monster) {
    OnDestroyed();
    monster.OnDestroyed();
    WaitAndDestory(monster.PoolName());
}

void BattleHealth::Hurt(const std::string& dec, int type) {
    if (OpenShow() == 2) return;
    if (!damagePosLooked_) {
        // The child is looked for once, and a failed search is remembered too; the texts then
        // appear at the unit itself.
        damagePosLooked_ = true;
        damagePos_ = object()->Find("DamagePos");
    }
    DamageTextManager::Instance()->ShowDamageText(type, dec, damagePos_ != nullptr ? damagePos_ : object());
}

void BattleHealth::WaitAndDestory(MonsterBattleAttack& monster) {
    OnDestroyed();
    monster.OnDestroyed();
    // Holding a share keeps the record alive through the rewards below, whatever happens to the
    // unit's own pointer.
    const std::shared_ptr<crtMaxHeroVO> record = monster.Data();
    if (!record) return;
    WaitAndDestory(record->Name);

    // Without a battle state the rate is 100.
    const int rate = SumSave::BattleState ? SumSave::BattleState->exp : 100;
    const std::int64_t exp = battle::rules::KillExperience(record->Exp, rate);
    if (SumSave::crtHero) {
        SumSave::crtHero->Exp += exp;
        // Only marks the level; OnFrame settles it during the countdown just armed.
        levelDue_ = battle::rules::LevelReached(SumSave::crtHero->Lv, SumSave::crtHero->Exp);
    }
    // A battle behind another screen keeps its kill news to itself.
    if (OpenShow() == 0 && framework::ScreenInFront(monster.screen.get())) {
        AlertDec::ShowNews("击杀" + record->Name + " 获得经验 " + std::to_string(exp), monster.screen.get());
    }

    if (record->monsterTypes == MonsterTypes::Boss && SumSave::crtTask) {
        const std::string& goal = SumSave::crtTask->target;
        // The task may name either the boss or the map. A kill that matches both still counts
        // once.
        if (goal == record->Name || goal == MapListName(SumSave::LoadScene)) {
            SumSave::crtTask->progressState += 1;
            if (battle::BattleScreen* s = monster.Screen(2)) s->ShowprogressState();
        }
    }
    // Experience and task progress are already paid, so a monster without drops loses only its
    // loot.
    if (!monster.isDrop) return;
    const int rolls =
        record->monsterTypes == MonsterTypes::Boss ? battle::rules::BossRolls(SumSave::isShen || SumSave::isXShen) : 1;
    ConfigBattle::LoadSetting(*record, rolls);
}

void BattleHealth::WaitAndDestory(const std::string& healthname) {
    // The countdown runs in OnFrame, so an object that is not active is not armed. A repeated call
    // starts the time again and replaces the pool name.
    if (!object()->activeInHierarchy()) return;
    pooling_ = true;
    poolElapsed_ = 0.0f;
    poolArmed_ = engine::Time::frameCount();
    poolName_ = healthname;
}
