#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/framework/BaseMono.h"

class MonsterBattleAttack;
class RiskMonsterBattleAttack;
class playerBattleAttack;
class riskplayerBattleAttack;

// HP, MP and shield of a battle unit: damage intake, the floating text of each hit, death (the
// unit leaves its side's list, the screen hears of it, a monster pays experience, task progress
// and loot) and the return to the pool 0.3 s later.
class BattleHealth : public MVC::BaseMono {
public:
    float maxHP = 0.0f;
    float HP = 0.0f;
    float maxMP = 0.0f;
    float MP = 0.0f;
    float add_hp = 0.0f;  // shield of a hero-side unit
    int Pos = 0;
    bool isDead = false;

    bool Dead() const { return HP <= 0.0f; }

    void OnCreated() override;
    void OnDestroyed() override;  // leaves its side's unit list; also called directly
    void OnHidden() override;
    void OnFrame() override;

    // Takes the unit off the field: no skill buttons, out of its list, pooled 0.3 s later.
    void Clear();
    void UseMp(float value);
    void HealConsumables(float value, int type, const std::string& dec = {});
    // HP regained, capped at the maximum.
    void RegainHP(float value);

    // Damage to a hero-side unit (`hero` is the victim's own acting component).
    void TakeDamage(float damage, playerBattleAttack& hero, int aMAGE);
    // Damage to a wild-map hero-side unit: no shield.
    void TakeDamage(float damage, riskplayerBattleAttack& hero, int aMAGE);
    // Damage to a wild-map enemy: no experience, no loot, its poison left as it is.
    void TakeDamage(float damage, RiskMonsterBattleAttack& monster, int aMAGE, const std::string& skill);
    // Damage to a monster; `skill` comes before the kind in the floating text.
    void TakeDamage(float damage, MonsterBattleAttack& monster, int aMAGE, const std::string& skill);
    // A floating text at the child "DamagePos", unless the battle texts are switched off.
    void Hurt(const std::string& dec, int type);
    // Death of a monster: list, screen census, pool, experience, task progress, loot.
    void WaitAndDestory(MonsterBattleAttack& monster);
    // Death of a wild-map enemy: out of its list, the screen hears of it, pooled.
    void WaitAndDestory(RiskMonsterBattleAttack& monster);
    // Back to the pool `healthname` 0.3 s from now, while the object stays active.
    void WaitAndDestory(const std::string& healthname);
    bool Pooling() const { return pooling_; }
    void Destroy() {}

private:
    engine::Object* damagePos_ = nullptr;
    bool damagePosLooked_ = false;
    bool pooling_ = false;
    float poolElapsed_ = 0.0f;
    std::int64_t poolArmed_ = 0;
    std::string poolName_;
};
