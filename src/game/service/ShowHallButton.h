#pragma once

#include <string>

#include "game/framework/BasePanel.h"

namespace ui {
class Button;
}  // namespace ui

// A menu button that opens a screen of the main canvas that has no Panels value (the service
// hall) by its object name.
class ShowHallButton : public BasePanel {
public:
    std::string panel = "服务中心";
    ui::Button* btn = nullptr;

    void OnCreated() override;
};
