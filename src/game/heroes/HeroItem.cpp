#include "game/heroes/HeroItem.h"

#include "game/framework/AudioManager.h"
#include "ui/Button.h"
#include "ui/Image.h"

std::vector<BoundChild> HeroItem::BoundChildren() { return {Bound<ui::Image>(kIconPath)}; }

void HeroItem::OnCreated() {
    icon = Find<ui::Image>(kIconPath);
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
    icon->SetColor(chosen ? ui::Color{1.0f, 1.0f, 1.0f, 1.0f} : ui::Color{0.5f, 0.5f, 0.5f, 1.0f});
}
