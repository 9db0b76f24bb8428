#pragma once

#include <memory>

#include "game/framework/BaseMono.h"
#include "game/framework/Bindings.h"

class SkillVO;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

// The battle-skill button: the skill's name and level and its icon. The screen that makes it
// wires its click.
class SkillBattleItem : public MVC::BaseMono {
public:
    static const Bindings<SkillBattleItem>& Children();

    ui::Image* icon = nullptr;
    ui::Text* info = nullptr;
    ui::Button* button = nullptr;

    void OnCreated() override;
    const std::shared_ptr<SkillVO>& Data() const { return data_; }
    void SetData(std::shared_ptr<SkillVO> value);

private:
    void BindOnce();
    bool bound_ = false;
    std::shared_ptr<SkillVO> data_;
};
