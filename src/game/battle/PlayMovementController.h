#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Vector.h"

class BattleAttack;
class BattleHealth;
namespace engine {
class Body;
}

// The attack cadence of a battle unit: a front unit adds 3 to its charge every frame until the
// charge reaches its attack speed, then it is ready and acts on its next frame. The charge
// counts frames, not seconds.
class PlayMovementController : public engine::Component {
public:
    engine::Ref<BattleHealth> target;  // the opponent charged at
    bool Battle_state = false;         // ready: the unit acts on its next frame
    engine::Body* rb2D = nullptr;
    int battle_Attackdistance = 0;
    int battle_AttackSpeed = 0;
    int battle_move = 0;
    float AttackSpeed = 0.0f;  // the charge
    int dir = 1;
    bool taunt_state = false;
    int temp = 0;
    engine::Vec3 tempV3;

    void OnStarted() override;
    void OnFrame() override;
    void OnTouchEnter(const engine::TouchEvent& touch) override;

    // Takes range, speed (and with `exist` the move speed) from the unit's record; charge 0.
    void Instantiate(const BattleAttack& battle, bool exist);
    void anto(BattleHealth* health);
    void anto_State();
    void MoveCharacter();

    // Knock-back helpers; no battle flow uses them.
    void Battle_State(float distance);
    void Battle_State(float distance, engine::Object& monster_target, float direction);
    void Battle_State(engine::Object& monster_target);
    void Battle_taunt_State(engine::Object& monster_target);
    static void Movement(engine::Object& moved, engine::Vec2 screenSize);

private:
    BattleAttack* battle_ = nullptr;
};
