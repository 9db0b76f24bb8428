/*
 * Turns a click on the object's own button into a sound and a toggle of the screen named by panel;
 * without a button component it does nothing.
 */
#include "game/service/ShowHallButton.h"

#include "game/framework/AudioManager.h"
#include "game/framework/UIManager.h"
#include "ui/Button.h"

const engine::Properties<ShowHallButton>& ShowHallButton::TemplateProperties() {
    static const engine::Properties<ShowHallButton> table{engine::Field<&ShowHallButton::panel>("panel")};
    return table;
}

void ShowHallButton::OnCreated() {
    btn = object()->GetComponent<ui::Button>();
    if (!btn) return;
    btn->onClick.AddListener([this] {
        AudioManager::Play(ClipEnum::购买物品);
        UIManager::I()->TogglePanel(panel, true);
    });
}
