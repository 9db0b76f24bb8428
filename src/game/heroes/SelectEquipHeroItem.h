#pragma once

#include <memory>

#include "game/framework/BaseMono.h"

class HeroVO;
namespace ui {
class Button;
class Text;
}  // namespace ui

// A hero row of the choosers: the hero's name in the child "Text"; the row's own button is the
// tap target.
class SelectEquipHeroItem : public MVC::BaseMono {
public:
    std::shared_ptr<HeroVO> data;
    ui::Text* text = nullptr;
    ui::Button* button = nullptr;

    void OnCreated() override;
    const std::shared_ptr<HeroVO>& Data() const { return data; }
    void SetData(std::shared_ptr<HeroVO> value);

private:
    void Bind();
    bool bound_ = false;
};
