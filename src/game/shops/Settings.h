#pragma once

#include "game/framework/BasePanel.h"
#include "game/framework/Bindings.h"

namespace ui {
class Button;
class Text;
}  // namespace ui

// The daily sign-in screen: once per server day, gold and random materials by the reward day
// (1 to 30, then again), on the same record as the service hall's sign-in page.
class Settings : public BasePanel {
public:
    static constexpr const char* kTemplatePath = "PanelPrefab/Settings";
    static const Bindings<Settings>& Children();

    ui::Button* SignIn = nullptr;  // "Function/SignIn"
    ui::Text* info = nullptr;      // "Function/info": the reward preview
    // True until this screen signs in: it signs in at most once per run of the game.
    bool exist = true;
    int MaxDay = 1;
    int spanNumber = 0;

    void OnCreated() override;
    void Show() override;
    void ShowTime();
    void FunctionSignIn();
};
