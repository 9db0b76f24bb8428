#pragma once

#include "game/framework/BasePanel.h"
#include "game/framework/Bindings.h"

class AttributeOffect;
class GetIntoMap;
namespace ui {
class Image;
class Text;
}  // namespace ui

// The demon tower (困魔塔): the floors with their requirement, the entry panel and the refining
// panel on one screen. While a tower fight is on the floor stays where it is.
class Panel_DemonTower : public BasePanel {
public:
    static const Bindings<Panel_DemonTower>& Children();

    ui::Image* bgIcon = nullptr;                  // "bg/bg"
    ui::Button* open = nullptr;                   // "Function/open"
    ui::Button* attribute = nullptr;              // "Function/attribute"
    engine::Object* RealizationImage = nullptr;   // "Realization"
    GetIntoMap* GetInto = nullptr;                // "GetIntoMap"
    AttributeOffect* attributeOffect = nullptr;   // "AttributeOffect"
    ui::Text* info = nullptr;                     // "AttributeUpLv/info/Text"
    ui::Text* need = nullptr;                     // "AttributeUpLv/needinfo/Text"
    ui::Button* Up = nullptr;                     // "AttributeUpLv/btn/up"
    ui::Button* Down = nullptr;                   // "AttributeUpLv/btn/down"
    int maxAge = 0;

    void OnCreated() override;
    void Show() override;
    void Show_Info();
    void SelectUp();
    void SelectDown();
    void OpenRealization();
    void AttributeZodiacs();
    void OpenRealizationImage();
    void CloseRealizationImage();
};
