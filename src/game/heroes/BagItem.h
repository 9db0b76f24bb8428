#pragma once

#include <memory>
#include <string>

#include "game/framework/BoundCell.h"
#include "game/framework/Bindings.h"
#include "ui/text/Color.h"

class Bag_Base_VO;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

// One piece of equipment in a list: quality frame, icon, lock mark, strengthening level, the
// good-roll mark and the better-than-worn mark. The list owner adds its own tap handler to
// `button`; the cell also tells the equipment popup that a cell was tapped.
class BagItem : public framework::BoundCell<BagItem> {
public:
    // The children the cell binds, with the members that keep them.
    static const Bindings<BagItem>& Children();
    static constexpr const char* kAtlas = "Show_Icon/icon/";

    std::shared_ptr<Bag_Base_VO> data;
    std::string looks;  // the icon's name after "show_zeph_"
    ui::Image* frame = nullptr;
    ui::Image* icon = nullptr;
    ui::Image* LockOn = nullptr;
    ui::Text* Strengthen = nullptr;
    ui::Image* selectedBorder = nullptr;
    ui::Image* suit = nullptr;
    ui::Image* good = nullptr;
    ui::Image* state = nullptr;
    ui::Button* button = nullptr;


    const std::shared_ptr<Bag_Base_VO>& Data() const { return data; }
    void SetData(std::shared_ptr<Bag_Base_VO> value);
    void SetSelected(bool value);
    void Show_State();
    static ui::Color show_Color(int i);

private:
    void OnBound() override;
    void GetList();
};
