#pragma once

#include <string>
#include <vector>

#include "game/framework/BaseMono.h"
#include "game/framework/Bindings.h"

namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

// One counter of the main menu's resource bar: an icon, the amount (or the hero's name) and a
// plus button.
class ResourcesItem : public MVC::BaseMono {
public:
    static const Bindings<ResourcesItem>& Children();

    ui::Image* Icon = nullptr;
    ui::Text* Number = nullptr;
    ui::Button* Plus = nullptr;
    std::string value;  // the text last shown

    void OnCreated() override;

    // The amount as counter text, then the picture.
    void Init(const std::string& spritePath, float number);
    void InitHero(const std::string& spritePath, const std::string& hero);
    // -1 is no amount: logged, the counter stays as it was.
    void UpdateNumber(float number);
    void UpdateHero(const std::string& number);

private:
    void ShowText(const std::string& text);
    void LoadIcon(const std::string& spritePath);
};
