#pragma once

#include <memory>

#include "game/framework/BoundCell.h"
#include "game/framework/Bindings.h"

class SkillVO;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

// One learned skill in a list: icon, name, level and experience, and the equip button, which
// tells the screen four levels up ("Equip_Skill" with the cell).
class SkillItem : public framework::BoundCell<SkillItem> {
public:
    static const Bindings<SkillItem>& Children();
    static constexpr int kScreenDepth = 4;  // cell, list content, view port, scroll view, screen

    ui::Image* icon = nullptr;
    ui::Text* info = nullptr;
    ui::Text* Tips = nullptr;
    ui::Button* EquipBtn = nullptr;
    ui::Button* button = nullptr;  // the cell itself

    const std::shared_ptr<SkillVO>& Data() const { return data_; }
    void SetData(std::shared_ptr<SkillVO> value);
    // Redraws the equip label only.
    void EquipSkill();
    // The equip button: the screen above decides.
    void SendEquip();

private:
    void OnBound() override;
    std::shared_ptr<SkillVO> data_;
};
