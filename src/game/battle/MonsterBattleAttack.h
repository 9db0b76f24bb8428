#pragma once

#include "game/battle/BattleAttack.h"

namespace engine {
class Object;
}

// The acting component of a monster: name, picture and lock-on marker, its turn (a random
// hero-side victim and the monster damage roll) and the poison a Taoist lays on it.
class MonsterBattleAttack : public BattleAttack {
public:
    ui::Image* state = nullptr;  // lock-on marker
    engine::Ref<engine::Object> pos;  // spawn anchor of the battle scene
    bool isDrop = false;              // rolls loot at death

    // The lock-on marker, besides what every unit binds.
    static const Bindings<MonsterBattleAttack>& Children();

    void OnCreated() override;
    void OnAuto() override;
    // Prepares the unit after the screen set its record.
    void Refresh();
    void RefeshBoss() {}
    void LockTerget();
    void CloseTerget();
    void Attack(std::vector<playerBattleAttack*>& battleHealths);
    void BaseAttack(playerBattleAttack& player);
    // One application of poison: defence taken, poison damage, the log line, the blue picture.
    void StateMonster(float value, float newValueDef, float newValueHP);
    // Removal: the unit's button goes off and the screen's census hears of it.
    void OnDestroyed() override;
};
