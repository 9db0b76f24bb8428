#pragma once

#include <string>

#include "engine/Properties.h"
#include "game/framework/BasePanel.h"

namespace ui {
class Button;
}  // namespace ui

// A menu button that opens a screen of the main canvas that has no Panels value (the service
// hall) by its object name.
class ShowHallButton : public BasePanel {
public:
    static const engine::Properties<ShowHallButton>& TemplateProperties();

    std::string panel = "服务中心";
    ui::Button* btn = nullptr;

    void OnCreated() override;
};
