/*
 * Shows the moving combat texts of a fight in two independent ways. DamageTextManager lends out
 * queued text objects, and DamageAnimiton on each one moves and fades it, then hands it back; Hurt
 * drives itself and returns to the pool "Hurt". Both animations add up time on every frame but
 * change what is seen only when the engine's motion step changes, so texts move together. Each
 * start must therefore record the current step and reset its counters, because the objects are
 * reused.
 */
#include "game/battle/BattleTexts.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "game/framework/ObjectPoolManager.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

void DamageTextManager::Initialize() {
    DamageTipsList.clear();
    Refill();
}

void DamageTextManager::Refill() {
    // The holder is looked up by its tag first, so later refills add to the same object instead of
    // making another.
    engine::Object* holder = engine::Object::FindWithTag("DamageTextPool", true);
    if (holder == nullptr) {
        holder = engine::Object::Create("DamageTextPool");
        holder->SetTag("DamageTextPool");
    }
    const auto tpl = engine::Resources::Load<engine::Template>("Show/DamageTips");
    for (int i = 0; i < maxDamageTextNum; ++i) {
        engine::Object* text = nullptr;
        if (tpl) {
            // If the template cannot be loaded, a bare object with a text component stands in, so
            // the queue still fills.
            text = engine::Instantiate(*tpl, holder);
        } else {
            text = engine::Object::Create("DamageTips", holder);
            text->AddComponent<ui::Text>();
        }
        ++made_;
        text->SetActive(false);
        DamageTipsList.emplace_back(text);
    }
}

engine::Object* DamageTextManager::GetDamageTextFromPool() {
    // Drop texts whose object went away with its parent.
    while (!DamageTipsList.empty() && !DamageTipsList.front()) DamageTipsList.pop_front();
    // Refilling at one left keeps the queue from emptying: with the default of ten, one left
    // becomes eleven, and ten remain after this text is taken.
    if (DamageTipsList.size() <= 1) Refill();
    engine::Object* text = DamageTipsList.front().get();
    DamageTipsList.pop_front();
    text->SetActive(true);
    return text;
}

void DamageTextManager::ReturnDamageTextToPool(engine::Object* text) {
    if (text == nullptr) return;
    text->SetActive(false);
    // The text is not moved back to the holder. It stays under its last unit and can be destroyed
    // with it, which is why the queue holds Ref and the front is checked before use.
    DamageTipsList.emplace_back(text);
}

void DamageTextManager::ShowDamageText(int damageEnum, const std::string& damage, engine::Object* parent) {
    engine::Object* text = GetDamageTextFromPool();
    if (parent != nullptr) {
        text->SetParent(parent);
        // A reused text keeps the layout offset of its last unit: its place under the new one is
        // set through its layout, else the number floats where the last unit's frame put it.
        if (auto* rect = text->GetComponent<ui::RectTransform>()) {
            rect->SetAnchoredPosition({0.0f, 0.0f});
        } else {
            text->SetLocalPosition({});
        }
    }
    auto* label = text->GetComponent<ui::Text>();
    if (label != nullptr) {
        label->SetText(damage);
        // 3 is drawn in green, 2 in yellow and 1 in red; any other value leaves the label's colour
        // unchanged.
        if (damageEnum == 3) {
            label->SetColor(readlyColor);
        } else if (damageEnum == 2) {
            label->SetColor(volleyColor);
        } else if (damageEnum == 1) {
            label->SetColor(normalColor);
        }
    }
    // The component is added on first use only; Init restarts it for every new number.
    text->GetOrAddComponent<DamageAnimiton>()->Init();
}

void DamageAnimiton::OnCreated() {
    doMoveVec3 = {5.0f, 5.0f, 0.0f};
    textComponent = GetComponent<ui::Text>();
}

void DamageAnimiton::Init() {
    if (textComponent == nullptr) textComponent = GetComponent<ui::Text>();
    shown_ = 0.0f;
    drawn_ = 0.0f;
    // Remembering the current step makes OnFrame leave the text hidden until the step changes.
    step_ = engine::Time::motionStep();
    isStart = true;
    // A number of a hit between two steps shows from the next step on, with the others.
    if (textComponent != nullptr) textComponent->SetEnabled(false);
}

void DamageAnimiton::OnFrame() {
    if (!isStart) return;
    // Unscaled time, so the number keeps its one-second life whatever the game's time scale is.
    shown_ += engine::Time::unscaledDeltaTime();
    const std::int64_t step = engine::Time::motionStep();
    if (step == step_) return;
    step_ = step;
    // Its second over, it leaves at a step as well.
    if (shown_ >= 1.0f) {
        Finish();
        return;
    }
    if (textComponent != nullptr) textComponent->SetEnabled(true);
    // The move covers all time since the last drawn step. Two frames of 0.016 s within one step
    // give 0.032 s, which at 5 units per second is 0.16 units on each axis.
    const float moved = shown_ - drawn_;
    drawn_ = shown_;
    engine::Vec3 p = object()->localPosition();
    p.x += doMoveVec3.x * moved;
    p.y += doMoveVec3.y * moved;
    object()->SetLocalPosition(p);
    if (textComponent != nullptr) textComponent->SetAlpha(std::max(0.0f, 1.0f - shown_));
}

// A number whose unit leaves the field goes back to the queue at once instead of waiting hidden.
void DamageAnimiton::OnHidden() {
    if (isStart) Finish();
}

void DamageAnimiton::Finish() {
    // Cleared first, because returning the text deactivates it, and OnHidden would otherwise
    // finish it again and queue it twice.
    isStart = false;
    if (DamageTextManager* manager = DamageTextManager::Existing()) {
        manager->ReturnDamageTextToPool(object());
    } else {
        object()->SetActive(false);
    }
}

void Hurt::OnCreated() { Text = GetComponent<ui::Text>(); }

// Restarts a reused text: type 2 wraps it in green, type 1 in red, and any other type shows the
// news as it is.
void Hurt::Show(const std::string& news, int type) {
    std::string text = news;
    if (type == 2) {
        text = "<color=green>" + news + "</color>";
    } else if (type == 1) {
        text = "<color=red>" + news + "</color>";
    }
    size_ = static_cast<int>(fontSize);
    rise_ = 0.0f;
    step_ = engine::Time::motionStep();
    if (Text != nullptr) {
        Text->SetText(std::move(text));
        Text->SetFontSize(size_);
        Text->SetEnabled(false);  // shown from the next step on
    }
    timer = 0.0f;
}

void Hurt::OnFrame() {
    const float dt = engine::Time::deltaTime();
    const float r = HP / MaxHP;
    // The extra rise per frame grows as health falls: 2 at full health, 3 at half, and 4 at zero
    // or below. A ratio above 1 counts as full.
    const float a = r < 0.0f ? 4.0f : 4.0f - 2.0f * std::min(r, 1.0f);
    // Only the speed part is scaled by the frame time. At half health, speed 2 and a frame of 0.02
    // s, this adds 0.04 + 3 = 3.04.
    rise_ += speed * dt + a;
    timer += dt;
    // The size shrinks by one each frame, even on frames that draw nothing; after 60 frames 300
    // has become 240.
    size_ -= 1;
    const std::int64_t step = engine::Time::motionStep();
    if (step == step_) return;
    step_ = step;
    if (timer >= 1.0f) {
        rise_ = 0.0f;
        if (ObjectPoolManager* pools = ObjectPoolManager::instance.get()) {
            pools->PushObjectToPool("Hurt", object());
        } else {
            object()->SetActive(false);
        }
        return;
    }
    engine::Vec3 p = object()->localPosition();
    p.y += rise_;
    // Emptied once applied, so the next step adds only the rise collected since this one.
    rise_ = 0.0f;
    object()->SetLocalPosition(p);
    if (Text != nullptr) {
        Text->SetEnabled(true);
        Text->SetFontSize(size_);
        // The timer is below one here, so the alpha stays above zero.
        Text->SetColor({color[0], color[1], color[2], 1.0f - timer});
    }
}
