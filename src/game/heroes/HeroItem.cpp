/*
 * Reports a tap on a class cell, with a sound, to the object two levels up. The cell does not
 * highlight itself: its colour changes only through SetChosen.
 */
#include "game/heroes/HeroItem.h"

#include "game/framework/AudioManager.h"
#include "ui/Button.h"
#include "ui/Image.h"

const Bindings<HeroItem>& HeroItem::Children() {
    static const Bindings<HeroItem> table{Bind<&HeroItem::icon>("icon")};
    return table;
}

const engine::Properties<HeroItem>& HeroItem::TemplateProperties() {
    static const engine::Properties<HeroItem> table{engine::Field<&HeroItem::index>("index")};
    return table;
}

void HeroItem::OnCreated() {
    BindChildren(*this, Children());
    SetChosen(false);
    if (auto* button = GetComponent<ui::Button>()) {
        button->onClick.AddListener([this] {
            AudioManager::Play(ClipEnum::购买物品);
            SendMessageToAncestor(2, kSelectMessage, this);
        });
    }
}

void HeroItem::SetChosen(bool chosen) {
    if (!icon) return;
    // Alpha stays 1 in both cases, so an unchosen icon looks darker but not transparent.
    icon->SetColor(chosen ? ui::Color{1.0f, 1.0f, 1.0f, 1.0f} : ui::Color{0.5f, 0.5f, 0.5f, 1.0f});
}
