#pragma once

#include <memory>
#include <string>

#include "game/framework/BoundCell.h"
#include "game/framework/Bindings.h"

class SkillVO;
class 独立面;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

// One skill of the training page: icon, level and stage, and its button ("升级", "突破", "Max"):
// a tap trains one point, a press held longer than half a second trains a batch.
class jnItem : public framework::BoundCell<jnItem> {
public:
    static constexpr const char* kTemplatePath = "kestrunvale/jnUpItem";
    static constexpr float kLongPress = 0.5f;
    static const Bindings<jnItem>& Children();

    ui::Image* icon = nullptr;  // "icon"
    ui::Text* info = nullptr;   // "bg/info"
    ui::Text* Tips = nullptr;   // "Up/Text"
    ui::Button* Up = nullptr;   // "Up"
    ui::Button* button = nullptr;  // the row's own
    独立面* page = nullptr;
    bool onPress = false;
    float time = 0.0f;

    void OnFrame() override;
    void SetData(std::shared_ptr<SkillVO> skill);
    const std::shared_ptr<SkillVO>& Data() const { return data_; }
    std::string TipsText() const;
    void OnPointerDown1();
    void OnPointerUp1();

private:
    void OnBound() override;
    std::shared_ptr<SkillVO> data_;
};
