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
//
// HP, MP, the shield and damage are doubles: a world boss's HP (up to 1000000000 and more) and a
// strong hero's hit both pass 2^24, where a float would drop the small hits; a double keeps every
// whole number of the stored 64-bit HP exactly, and the fractions a roll leaves.
class BattleHealth : public MVC::BaseMono {
public:
    double maxHP = 0.0;
    double HP = 0.0;
    double maxMP = 0.0;
    double MP = 0.0;
    double add_hp = 0.0;  // shield of a hero-side unit
    int Pos = 0;
    bool isDead = false;

    bool Dead() const { return HP <= 0.0; }

    void OnCreated() override;
    void OnDestroyed() override;  // leaves its side's unit list; also called directly
    void OnHidden() override;
    void OnFrame() override;

    // Takes the unit off the field: no skill buttons, out of its list, pooled 0.3 s later.
    void Clear();
    void UseMp(double value);
    void HealConsumables(double value, int type, const std::string& dec = {});
    // HP regained, capped at the maximum.
    void RegainHP(double value);

    // Damage to a hero-side unit (`hero` is the victim's own acting component).
    void TakeDamage(double damage, playerBattleAttack& hero, int aMAGE);
    // Damage to a wild-map hero-side unit: no shield.
    void TakeDamage(double damage, riskplayerBattleAttack& hero, int aMAGE);
    // Damage to a wild-map enemy: no experience, no loot, its poison left as it is.
    void TakeDamage(double damage, RiskMonsterBattleAttack& monster, int aMAGE, const std::string& skill);
    // Damage to a monster; `skill` comes before the kind in the floating text.
    void TakeDamage(double damage, MonsterBattleAttack& monster, int aMAGE, const std::string& skill);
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
    bool levelDue_ = false;  // this unit's death filled the hero's experience bar
    float poolElapsed_ = 0.0f;
    std::int64_t poolArmed_ = 0;
    std::string poolName_;
};
