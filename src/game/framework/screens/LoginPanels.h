#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Template.h"
#include "game/framework/BasePanel.h"
#include "game/framework/screens/LoginPanelsRules.h"
#include "game/framework/Bindings.h"
#include "engine/Properties.h"

class paritem;

namespace ui {
class Button;
class Image;
class Text;
class Toggle;
}  // namespace ui

// The sign-in screen, the first screen of the game: the player's identity (the account service
// or a tester id), the agreement, the zone list and the entry into a zone, which opens the main
// screen or hero creation.
class LoginPanels : public BasePanel {
public:
    // The children the screen binds when it is created.
    static constexpr const char* BaseUserID = LoginPanelsRules::BaseUserID;  // "默认登陆id"

    // Login modes (`type`).
    static constexpr int kTapTap = 1;
    static constexpr int kSecondPlatform = 2;
    static constexpr int kTester = 4;

    // What the screen template sets ("Toggle", "crt_haoyouLoginBtn", "crt_info" are paths from
    // the screen, "paritemPrefab" a template path, "type" the login mode); without "type" the
    // mode comes from the settings: tester for login_mode "tester", else the account service.
    struct TemplateRefs {
        std::string toggle = "Toggle";
        std::string haoyouLoginBtn = "crt_haoyouLoginBtn";
        std::string crtInfo = "show_par/list/crt_info";
        std::string paritemPrefab = "PanelPrefab/Item/paritem";
        std::optional<int> type;
    };
    TemplateRefs refs;
    // Every child above (template references included) with its widget.
    static const Bindings<LoginPanels>& Children();
    static const engine::Properties<LoginPanels>& TemplateProperties();

    ui::Toggle* Toggle = nullptr;
    ui::Button* Ok = nullptr;
    ui::Button* LoginBtn = nullptr;
    ui::Text* Select_info = nullptr;
    ui::Button* Select_Par_Btn = nullptr;
    ui::Text* baseUserIdShow = nullptr;
    ui::Button* crt_haoyouLoginBtn = nullptr;
    int type = kTapTap;
    ui::Image* show_par = nullptr;
    engine::Ref<engine::Object> crt_info;
    std::shared_ptr<engine::Template> paritemPrefab;
    engine::Ref<paritem> crt_item;

    // Replaces the base hook (no mask or close wiring): binds the widgets and sets the buttons of
    // the login mode.
    void OnCreated() override;
    // Shows the last player's uid and marks the agreement as seen for a returning device.
    void OnStarted() override;
    void OnDestroyed() override;

    void GameLoginFun();
    // The confirm button exactly when isShow, the account-service button otherwise.
    void ShowStartBtn(bool isShow);
    // The confirm button: the agreement, the bootstrap and the zone list.
    void Verification();
    // Builds the zone rows and selects the row at the 1-based position index.
    void GetListPar(int index);
    void Select(paritem* item);
    // Enters the chosen zone.
    void Select_Par();
    // Reads the server switches; quits when tester sign-in is off. Errors are swallowed.
    void checkCES();

private:
    LoginPanelsRules::Effects Effects();
    void StartTester();
    // Whether the server switches, read now, refuse tester sign-in.
    static bool TesterRefused();
};
