#include "game/framework/screens/ResourcesItem.h"

#include "engine/Log.h"
#include "game/framework/screens/MenuPanelRules.h"
#include "game/framework/ResManger.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

std::vector<BoundChild> ResourcesItem::BoundChildren() {
    return {Bound<ui::Image>(kIconPath), Bound<ui::Text>(kNumberPath), Bound<ui::Button>(kPlusPath)};
}

void ResourcesItem::OnCreated() {
    Icon = Find<ui::Image>(kIconPath);
    Number = Find<ui::Text>(kNumberPath);
    Plus = Find<ui::Button>(kPlusPath);
    // The plus button has no purchase behind it yet.
    if (Plus) Plus->onClick.AddListener([] {});
}

void ResourcesItem::Init(const std::string& spritePath, float number) {
    ShowText(MenuPanelRules::CounterText(number));
    LoadIcon(spritePath);
}

void ResourcesItem::InitHero(const std::string& spritePath, const std::string& hero) {
    ShowText(hero);
    LoadIcon(spritePath);
}

void ResourcesItem::UpdateNumber(float number) {
    if (number == -1.0f) {
        engine::Log::Error("货币资源更新异常");
        return;
    }
    ShowText(MenuPanelRules::CounterText(number));
}

void ResourcesItem::UpdateHero(const std::string& number) { ShowText(number); }

void ResourcesItem::ShowText(const std::string& text) {
    value = text;
    if (Number) Number->SetText(text);
}

void ResourcesItem::LoadIcon(const std::string& spritePath) {
    if (Icon) ResManger::LoadSpriteToImage(spritePath, Icon->object(), false);
}
