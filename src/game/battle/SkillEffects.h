#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/Object.h"
#include "game/framework/BaseMono.h"

class MonsterBattleAttack;
namespace engine {
class Animator;
class Template;
}  // namespace engine

// Launches a pooled skill projectile ("skill/skill_0" + effect number) at a monster.
class battle_skill_offect : public engine::Component {
public:
    std::map<std::string, std::shared_ptr<engine::Template>> templates;  // a screen template may fill it

    void Show(int index, MonsterBattleAttack& monster);
};

// A projectile: flies to its target at 400 units a second and returns to its pool on arrival.
class Skill_Arrow : public engine::Component {
public:
    engine::Ref<MonsterBattleAttack> target;
    std::string _path;
    bool exist = false;
    int number = 0;

    static constexpr float kSpeed = 400.0f;

    void Receive(const std::string& path, MonsterBattleAttack& monster);
    void OnFrame() override;
};

// Plays a named animation state on its object.
class SkillAnimationController : public engine::Component {
public:
    engine::Animator* animator = nullptr;

    void OnStarted() override;
    void PlaySkillAnimation(const std::string& animationStateName);
};

// A marker: the map battle makes its monster anchors from a template that carries it.
class pos_item : public engine::Component {};
