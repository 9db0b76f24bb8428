/*
 * Charges a unit's attack frame by frame while it has an active opponent. OnFrame either passes
 * control to MoveCharacter, which raises Battle_state once the charge is full, or drops the target
 * and tells the unit through Lose_Terget. Instantiate has to supply the attack speed first, and
 * anto the target. The remaining methods shift or wrap objects and take no part in the charging.
 */
#include "game/battle/PlayMovementController.h"

#include "engine/Body.h"
#include "engine/Engine.h"
#include "game/battle/BattleAttack.h"
#include "game/battle/BattleHealth.h"
#include "game/battle/rules/BattleRules.h"
#include "game/model/crtMaxHeroVO.h"

void PlayMovementController::OnStarted() { rb2D = GetComponent<engine::Body>(); }

// The unit's record must be set, since it is dereferenced unchecked. Battle_state and target are
// left as they were; anto_State is the call that withdraws readiness.
void PlayMovementController::Instantiate(const BattleAttack& battle, bool exist) {
    const crtMaxHeroVO& record = *battle.Data();
    battle_Attackdistance = record.attack_range;
    battle_AttackSpeed = record.AttackSpeed;
    if (exist) battle_move = record.move_speed;
    AttackSpeed = 0.0f;
    taunt_state = false;
}

void PlayMovementController::anto(BattleHealth* health) { target = health; }

void PlayMovementController::anto_State() {
    Battle_state = false;
    AttackSpeed = 0.0f;
}

void PlayMovementController::OnFrame() {
    if (battle_ == nullptr) battle_ = GetComponent<BattleAttack>();
    BattleHealth* t = target.get();
    if (t != nullptr && t->object()->activeInHierarchy()) {
        MoveCharacter();
        return;
    }
    target = nullptr;
    // This runs again on every frame without a usable target, not just once when the target is
    // lost.
    if (battle_ != nullptr) battle_->Lose_Terget();
}

void PlayMovementController::MoveCharacter() {
    if (battle_ == nullptr) battle_ = GetComponent<BattleAttack>();
    const engine::Object* self = object();
    // Places 1 and 99 count as front, and so does the first child of a parent. A unit without a
    // parent can qualify by base_pos only.
    const bool front = (battle_ != nullptr && (battle_->base_pos == 1 || battle_->base_pos == 99)) ||
                       (self->parent() != nullptr && self->siblingIndex() == 0);
    if (!front) return;
    // A step that is not yet full leaves the flag alone, so readiness once reached stays until
    // something else clears it.
    if (battle::rules::CadenceStep(AttackSpeed, battle_AttackSpeed)) Battle_state = true;
}

void PlayMovementController::OnTouchEnter(const engine::TouchEvent&) { dir = -1; }

void PlayMovementController::Battle_State(float distance) {
    // Readiness is cleared before the target check, so it is lost even when there is nobody to
    // push.
    Battle_state = false;
    BattleHealth* t = target.get();
    if (t == nullptr) return;
    Battle_State(distance, *t->object(), 1.0f);
}

void PlayMovementController::Battle_State(float distance, engine::Object& monster_target, float direction) {
    Battle_state = false;
    const engine::Vec3 own = object()->position();
    engine::Vec3 p = monster_target.position();
    // The push is proportional to the gap between the two. With distance 2, a fixed step of 0.02
    // and direction 1 the factor is 0.4, so a target at x 150 seen from x 100 moves to 170;
    // direction -1 pulls it to 130.
    const float factor = distance * 10.0f * engine::Time::fixedDeltaTime() * direction;
    p.x += (p.x - own.x) * factor;
    p.y += (p.y - own.y) * factor;
    monster_target.SetPosition(p);
}

void PlayMovementController::Battle_State(engine::Object& monster_target) {
    monster_target.SetPosition(object()->position());
}

void PlayMovementController::Battle_taunt_State(engine::Object&) { taunt_state = true; }

// Leaving by one edge puts the object exactly on the opposite one, and the overshoot is dropped:
// on a width of 1080, x 1090 becomes 0, not 10. A position right on an edge stays.
void PlayMovementController::Movement(engine::Object& moved, engine::Vec2 screenSize) {
    engine::Vec3 p = moved.position();
    if (p.x > screenSize.x) {
        p.x = 0.0f;
    } else if (p.x < 0.0f) {
        p.x = screenSize.x;
    }
    if (p.y > screenSize.y) {
        p.y = 0.0f;
    } else if (p.y < 0.0f) {
        p.y = screenSize.y;
    }
    p.z = 0.0f;
    moved.SetPosition(p);
}
