#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Properties.h"
#include "game/framework/BasePanel.h"
#include "game/framework/Bindings.h"
#include "ui/Sprite.h"

namespace ui {
class Button;
class Image;
}  // namespace ui

// The three-day gift: one claim a calendar day, in order, on the server's date: a weapon, a soul
// ring, then the first cumulative-recharge reward. Two pictures cycle through their sets.
class ThreedayLuxuryGift : public BasePanel {
public:
    static constexpr const char* kTemplatePath = "PanelPrefab/ThreedayLuxuryGift";
    static constexpr const char* kWeaponSprites = "AAANew/Panels/三日豪华礼包/Weapon";
    static constexpr const char* kAnimalSprites = "AAANew/Panels/三日豪华礼包/魂环边框";
    static const Bindings<ThreedayLuxuryGift>& Children();
    static const engine::Properties<ThreedayLuxuryGift>& TemplateProperties();

    std::array<ui::Button*, 3> Gifts{};  // "Content/Day1/Gift" .. "Content/Day3/Gift"
    ui::Image* weaponIcon = nullptr;      // "Content/weaponIcon"
    ui::Image* animalIcon = nullptr;      // "Content/animalIcon"
    std::vector<ui::SpritePtr> WeaponSprites, AnimalSprites;
    std::size_t WeaponIndex = 0, AnimalIndex = 0;
    float times = 0;
    float pins = 1;  // template property "pins": seconds between two pictures

    void OnCreated() override;
    void Show() override;
    void OnFrame() override;
    // Pressable with "领取", or claimed with "已领取".
    static void TransButton(ui::Button* button, bool active);
    void SendAward(int index);

private:
    void Grant(int index);
};
