/*
 * Moves a toast label up the screen and ends it by time or when its fight is no longer in front.
 * Time adds up on every frame, but position and visibility change only on motion steps.
 */
#include "game/framework/TextController.h"

#include "engine/Engine.h"
#include "game/framework/ScreenInFront.h"
#include "ui/Graphic.h"
#include "ui/Text.h"

const engine::Properties<TextController>& TextController::TemplateProperties() {
    static const engine::Properties<TextController> table{
        engine::Field<&TextController::speed>("speed"),
        engine::Field<&TextController::Info>("Info"),
    };
    return table;
}

void TextController::OnStarted() { object()->Destroy(2.0f); }

void TextController::ShowFromNextStep() {
    for (ui::Graphic* graphic : object()->GetComponentsInChildren<ui::Graphic>(true)) {
        // Graphics already switched off are not recorded, so the next step does not switch them
        // on.
        if (!graphic->enabled()) continue;
        graphic->SetEnabled(false);
        hidden_.emplace_back(graphic);
    }
}

void TextController::NewsOf(const engine::Object* fight) {
    newsOf_ = fight;
    news_ = true;
}

void TextController::OnFrame() {
    if (news_ && (newsOf_.get() == nullptr || !framework::ScreenInFront(newsOf_.get()))) {
        object()->Destroy();
        return;
    }
    if (auto* text = object()->GetComponentInChildren<ui::Text>()) text->SetText(Info);
    // Added before the early return, so the next step also covers the frames that did not move the
    // label.
    risen_ += engine::Time::deltaTime();
    if (!engine::Time::motionStepBegan()) return;
    for (const auto& graphic : hidden_) {
        if (graphic) graphic->SetEnabled(true);
    }
    hidden_.clear();
    // Up the screen: y grows downwards on the canvas.
    engine::Vec3 p = object()->localPosition();
    p.y -= risen_ * speed * 20.0f;
    risen_ = 0.0f;
    object()->SetLocalPosition(p);
}
