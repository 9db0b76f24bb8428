/*
 * Fills one counter of the resource bar. Amounts go through MenuPanelRules::CounterText and a
 * hero's name is taken as given; both end in ShowText, which records the text in value even while
 * no Number widget is bound.
 */
#include "game/framework/screens/ResourcesItem.h"

#include "engine/Log.h"
#include "game/framework/screens/MenuPanelRules.h"
#include "game/framework/ResManger.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

const Bindings<ResourcesItem>& ResourcesItem::Children() {
    static const Bindings<ResourcesItem> table{
        Bind<&ResourcesItem::Icon>("Icon"),
        Bind<&ResourcesItem::Number>("Number"),
        Bind<&ResourcesItem::Plus>("Plus"),
    };
    return table;
}

void ResourcesItem::OnCreated() {
    BindChildren(*this, Children());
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
    // -1 is exact in a float, so the plain comparison is reliable. Returning here leaves both the
    // label and value as they were.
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
    // Without a bound Icon no sprite is requested, and the counter still shows its text.
    if (Icon) ResManger::LoadSpriteToImage(spritePath, Icon->object(), false);
}
