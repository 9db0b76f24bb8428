#pragma once

#include <any>
#include <string>

#include <vector>

#include "game/framework/BaseMono.h"
#include "game/framework/Bindings.h"

namespace ui {
class Text;
}

// The selectable text button of lists: shows a text and carries what the list attached to it.
class btn_item : public MVC::BaseMono {
public:
    static const Bindings<btn_item>& Children();

    std::any index;         // what the list reads back when the button is clicked
    std::string index_str;  // not set by the game
    ui::Text* info = nullptr;

    void OnCreated() override;
    void SetInfo(const std::string& str, std::any index);
    // Red text when selected, white otherwise.
    void SetSelected(bool selected);
};
