#pragma once

#include <memory>

#include "game/framework/BoundCell.h"
#include "game/framework/Bindings.h"
#include "ui/text/Color.h"

class Gem_VO;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

// One gem: its icon by level, tinted by its type, and its name.
class BagGemItem : public framework::BoundCell<BagGemItem> {
public:
    // The children the cell binds, with the members that keep them.
    static const Bindings<BagGemItem>& Children();
    std::shared_ptr<Gem_VO> data;
    ui::Image* icon = nullptr;
    ui::Text* number = nullptr;
    ui::Button* button = nullptr;

    const std::shared_ptr<Gem_VO>& Data() const { return data; }
    void SetData(std::shared_ptr<Gem_VO> value);
    static ui::Color show_Color(int i);

private:
    void OnBound() override;
};
