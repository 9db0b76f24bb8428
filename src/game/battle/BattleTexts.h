#pragma once

#include <array>
#include <deque>
#include <string>

#include "engine/Object.h"
#include "engine/Vector.h"
#include "game/framework/BaseMono.h"
#include "game/framework/MonoSingleton.h"
#include "ui/text/Color.h"

namespace ui {
class Text;
}

// Kinds of the floating damage numbers.
enum class DamageEnum { 普通伤害 = 1, 治疗伤害 = 2, 真实伤害 = 3 };

// The floating damage numbers of a fight: a queue of text objects under the object tagged
// "DamageTextPool", refilled ten at a time so it never runs dry.
class DamageTextManager : public Common::MonoSingleton<DamageTextManager> {
public:
    ui::Color normalColor{1.0f, 0.0f, 0.0f, 1.0f};
    ui::Color volleyColor{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
    ui::Color readlyColor{0.0f, 1.0f, 0.0f, 1.0f};
    std::deque<engine::Ref<engine::Object>> DamageTipsList;
    int maxDamageTextNum = 10;

    void ShowDamageText(int damageEnum, const std::string& damage, engine::Object* parent);
    void ReturnDamageTextToPool(engine::Object* text);
    // Text objects made so far (the queue plus those showing).
    int made() const { return made_; }

protected:
    void Initialize() override;

private:
    engine::Object* GetDamageTextFromPool();
    void Refill();
    int made_ = 0;
};

// One floating number: drifts up and to the right and fades out in one second, then goes back
// to the manager's queue. It moves in the engine's motion steps (engine::Time::motionStep).
class DamageAnimiton : public engine::Component {
public:
    ui::Text* textComponent = nullptr;
    engine::Vec3 doMoveVec3{5.0f, 5.0f, 0.0f};
    bool isStart = false;

    void OnCreated() override;
    void OnFrame() override;
    void OnHidden() override;
    void Init();

private:
    void Finish();
    float shown_ = 0.0f;
    float drawn_ = 0.0f;  // of shown_, what the position and alpha show
    std::int64_t step_ = -1;
};

// A combat text that rises, shrinks and fades out in one second (pool "Hurt"), shown in the
// engine's motion steps.
class Hurt : public MVC::BaseMono {
public:
    ui::Text* Text = nullptr;
    float speed = 2.0f;
    float timer = 0.0f;
    float time = 1.5f;
    float fontSize = 300.0f;
    std::array<float, 3> color{1.0f, 0.0f, 0.0f};
    float HP = 1.0f;
    float MaxHP = 1.0f;

    void OnCreated() override;
    void OnFrame() override;
    void Show(const std::string& news, int type);

private:
    int size_ = 300;
    float rise_ = 0.0f;  // risen since the position last shown
    std::int64_t step_ = -1;
};
