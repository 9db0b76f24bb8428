#include "game/framework/TextController.h"

#include "engine/Engine.h"
#include "ui/Text.h"

const engine::Properties<TextController>& TextController::TemplateProperties() {
    static const engine::Properties<TextController> table{
        engine::Field<&TextController::speed>("speed"),
        engine::Field<&TextController::Info>("Info"),
    };
    return table;
}

void TextController::OnStarted() { object()->Destroy(2.0f); }

void TextController::OnFrame() {
    if (auto* text = object()->GetComponentInChildren<ui::Text>()) text->SetText(Info);
    // Up the screen: y grows downwards on the canvas.
    engine::Vec3 p = object()->localPosition();
    p.y -= engine::Time::deltaTime() * speed * 20.0f;
    object()->SetLocalPosition(p);
}
