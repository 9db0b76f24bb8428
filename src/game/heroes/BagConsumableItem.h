#pragma once

#include <memory>

#include "game/framework/BoundCell.h"
#include "game/framework/Bindings.h"

class Bag_Consumables_VO;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

// One stack of a consumable or material: its icon and its number.
class BagConsumableItem : public framework::BoundCell<BagConsumableItem> {
public:
    // The children the cell binds, with the members that keep them.
    static const Bindings<BagConsumableItem>& Children();
    std::shared_ptr<Bag_Consumables_VO> data;
    ui::Image* icon = nullptr;
    ui::Text* number = nullptr;
    ui::Button* button = nullptr;

    const std::shared_ptr<Bag_Consumables_VO>& Data() const { return data; }
    void SetData(std::shared_ptr<Bag_Consumables_VO> value);

private:
    void OnBound() override;
};
