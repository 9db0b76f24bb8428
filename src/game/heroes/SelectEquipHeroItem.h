#pragma once

#include <memory>

#include "game/framework/BoundCell.h"
#include "game/framework/Bindings.h"

class HeroVO;
namespace ui {
class Button;
class Text;
}  // namespace ui

// A hero row of the choosers: the hero's name in the child "Text"; the row's own button is the
// tap target.
class SelectEquipHeroItem : public framework::BoundCell<SelectEquipHeroItem> {
public:
    // The children the cell binds, with the members that keep them.
    static const Bindings<SelectEquipHeroItem>& Children();
    std::shared_ptr<HeroVO> data;
    ui::Text* text = nullptr;
    ui::Button* button = nullptr;

    const std::shared_ptr<HeroVO>& Data() const { return data; }
    void SetData(std::shared_ptr<HeroVO> value);

private:
    void OnBound() override;
};
