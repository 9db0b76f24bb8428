#pragma once

#include <memory>
#include <string>

#include "game/framework/BaseMono.h"
#include "game/framework/BasePanel.h"
#include "game/framework/Bindings.h"

class user_map_setting_state_vo;
namespace engine {
class Template;
}
namespace ui {
class Button;
class Text;
}

// One field map of the hub: what remains, the requirements and the price; a press pays and
// moves the idle map battle to this map.
class zephmapitem : public MVC::BaseMono {
public:
    ui::Text* needinfo = nullptr;  // "baseinfo"
    ui::Button* toBattle = nullptr;
    std::shared_ptr<user_map_setting_state_vo> data;

    static const Bindings<zephmapitem>& Children();
    void OnCreated() override;
    void OpenMapState(bool exist);
    void GetList();
    void toMap();
};

// The map hub: the field maps of the idle battle in quota mode ("btn_list/open_map") or free
// mode ("btn_list/open_maxmap"), and the stage entry.
class Panel_Map : public BasePanel {
public:
    engine::Object* Function_Battle = nullptr;  // "Function"
    engine::Object* crt_map = nullptr;          // "Function/crt_map"
    ui::Button* open_map = nullptr;
    ui::Button* open_maxmap = nullptr;

    static const Bindings<Panel_Map>& Children();
    void OnCreated() override;
    void Hide() override;
    void MapInit();
    void GetList(bool exist);
    // Enters the stage whose number is `text`, paying (n - 1) x 500 gold; a text that is no
    // stage number is refused.
    void Confirm(const std::string& text);

private:
    void OpenField(bool exist);
    std::shared_ptr<engine::Template> rowTemplate_;
};
