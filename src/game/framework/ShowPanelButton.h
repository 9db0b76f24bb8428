#pragma once

#include <functional>
#include <string>

#include "engine/Properties.h"
#include "game/framework/BasePanel.h"
#include "game/framework/Panels.h"
#include "game/model/Store_Type.h"

namespace ui {
class Button;
}

// A button that opens the screen `p` (set in the screen template), with the click sound.
class ShowPanelButton : public BasePanel {
public:
    ui::Button* btn = nullptr;
    Panels p = Panels::LoginPanels;
    // "p": the screen, by name or number (saved by name).
    static const engine::Properties<ShowPanelButton>& TemplateProperties();

    // The title centre's pet switch (称号中心.OpenPet, which re-reads the server switches). The
    // composition root installs it; while it is unset no switch closes the pet screen.
    inline static std::function<bool()> OpenPet;

    // Replaces the base hook: no mask or close wiring.
    void OnCreated() override;
    void ShowPanel();
};

// A button that opens the shop screen `p` on the shop kind `stores`, without a sound.
class ShowStorePanelButton : public BasePanel {
public:
    ui::Button* btn = nullptr;
    Panels p = Panels::Store;
    Store_Type stores = Store_Type::Consume;
    // "p" as ShowPanelButton's; "stores": the shop kind, by name or number (saved by number).
    static const engine::Properties<ShowStorePanelButton>& TemplateProperties();

    void OnCreated() override;
    void ShowPanel();
};

// A screen closed by its child "Mask" (which it must have) and by "CloseButton" or
// "Content/CloseButton".
class ClosePanel : public BasePanel {
public:
    ui::Button* CloseButton = nullptr;

    // Throws std::runtime_error when there is no "Mask".
    void OnCreated() override;
};

// A button that opens a screen placed in the layout without a screen value of its own (the red
// smithy): the screen at `target` below the main canvas, with the parents that hold it, and the
// click sound.
class ShowObjectButton : public engine::Component {
public:
    std::string target;
    // "target": the screen's path below the main canvas.
    static const engine::Properties<ShowObjectButton>& TemplateProperties();

    void OnCreated() override;
    void ShowPanel();
};

// A button that hides its parent object: no sound, no notification.
class closeButton : public engine::Component {
public:
    void OnCreated() override;
};
