/*
 * Launches pooled skill projectiles, flies them to a monster and plays named animation states.
 * Show takes an object from the pool named by its resource path and hands that path and the
 * monster to Skill_Arrow, whose OnFrame homes on the target's current position and returns the
 * object to the same pool.
 */
#include "game/battle/SkillEffects.h"

#include <cmath>

#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "game/battle/MonsterBattleAttack.h"
#include "game/framework/ObjectPoolManager.h"

void battle_skill_offect::Show(int index, MonsterBattleAttack& monster) {
    const std::string name = "skill/skill_0" + std::to_string(index);
    std::shared_ptr<engine::Template> tpl;
    // A template held by the component wins; a missing or null entry falls back to loading by
    // path.
    if (auto it = templates.find(name); it != templates.end()) tpl = it->second;
    if (!tpl) tpl = engine::Resources::Load<engine::Template>(name);
    ObjectPoolManager* pools = ObjectPoolManager::instance.get();
    if (!tpl || pools == nullptr) return;
    const engine::Vec3 at = object()->position();
    engine::Object* made = pools->GetObjectFormPool(name, *tpl, {at.x, at.y, 0.0f}, {}, object());
    if (auto* arrow = made->GetOrAddComponent<Skill_Arrow>()) arrow->Receive(name, monster);
}

void Skill_Arrow::Receive(const std::string& path, MonsterBattleAttack& monster) {
    target = &monster;
    _path = path;
    exist = true;
    number = 0;
}

void Skill_Arrow::OnFrame() {
    MonsterBattleAttack* t = target.get();
    if (t == nullptr) return;
    engine::Vec3 p = object()->position();
    const engine::Vec3 goal = t->object()->position();
    const float dx = goal.x - p.x;
    const float dy = goal.y - p.y;
    const float distance = std::sqrt(dx * dx + dy * dy);
    // The exact comparison works because the clamped step below lands on the goal itself; arrival
    // is noticed on the next frame if the target has stood still.
    if (distance == 0.0f) {
        target = nullptr;
        if (ObjectPoolManager* pools = ObjectPoolManager::instance.get()) {
            pools->PushObjectToPool(_path, object());
        } else {
            object()->SetActive(false);
        }
        return;
    }
    const float step = kSpeed * engine::Time::deltaTime();
    // At 0.02 s a frame the step is 8 units, so from 5 units away the projectile is set on the
    // goal instead of passing it.
    if (step >= distance) {
        p = {goal.x, goal.y, 0.0f};
    } else {
        p = {p.x + dx / distance * step, p.y + dy / distance * step, 0.0f};
    }
    object()->SetPosition(p);
}

void SkillAnimationController::OnStarted() { animator = GetComponent<engine::Animator>(); }

void SkillAnimationController::PlaySkillAnimation(const std::string& animationStateName) {
    if (animator != nullptr) animator->Play(animationStateName);
}
