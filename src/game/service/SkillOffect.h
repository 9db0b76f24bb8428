#pragma once

#include <memory>
#include <vector>

#include "game/framework/BaseMono.h"
#include "game/framework/Bindings.h"

class Bag_Consumables_VO;
class SkillVO;
namespace ui {
class Button;
class Text;
}  // namespace ui

// The detail panel of one learned skill: name, level and cap, the description, feeding books and
// raising the level cap. It works on the very record of the learned list and tells its parent
// ("parent_skill") after every change.
class SkillOffect : public MVC::BaseMono {
public:
    static const Bindings<SkillOffect>& Children();

    ui::Text* skillName = nullptr;
    ui::Text* info = nullptr;
    ui::Button* closeButton = nullptr;
    ui::Button* upexp = nullptr;
    ui::Button* up_lv = nullptr;
    // The cost of the cap raise the dialog shows, kept until its confirm.
    std::vector<std::shared_ptr<Bag_Consumables_VO>> bag_Consumables;
    int neednumber = 0;

    void OnCreated() override;
    const std::shared_ptr<SkillVO>& Data() const { return data_; }
    void SetData(std::shared_ptr<SkillVO> value);
    void Base_Info();
    void Hide();
    void Up_Exp();
    void Up_Lv();
    void Up_Lv_Max();

private:
    void Changed(const char* toast);
    std::shared_ptr<SkillVO> data_;
};
