#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Template.h"
#include "game/framework/BaseMono.h"
#include "game/framework/Bindings.h"
#include "engine/Properties.h"

class Bag_Consumables_VO;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

// The detail popup of one stack of a consumable or material, a child of each bag screen; gold
// bars can be turned into gold here.
class InventoryPopup : public MVC::BaseMono {
public:
    static const Bindings<InventoryPopup>& Children();
    static const engine::Properties<InventoryPopup>& TemplateProperties();

    std::shared_ptr<Bag_Consumables_VO> data;
    std::string itemPrefabPath;  // set in the template: the stack-cell template
    std::shared_ptr<engine::Template> itemPrefab;
    ui::Image* bg = nullptr;
    ui::Button* ButtonSale = nullptr;
    ui::Text* Info = nullptr;

    void OnCreated() override;
    const std::shared_ptr<Bag_Consumables_VO>& Data() const { return data; }
    void SetData(std::shared_ptr<Bag_Consumables_VO> value);
    void Show();
    std::string Rise() const;
    void ShortcutKeys();
    void Hide();
};
