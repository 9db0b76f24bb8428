#pragma once

#include <string>
#include <vector>

#include "engine/Object.h"
#include "game/framework/BasePanel.h"
#include "game/framework/Bindings.h"
#include "engine/Properties.h"

namespace ui {
class Button;
class Text;
}  // namespace ui

// The agreement window of the sign-in screen (on the same object): the user agreement and the
// privacy policy, one at a time under a common title. It opens with the screen.
class LoginGameInfos : public BasePanel {
public:
    // Where the window's parts are, relative to the screen (set in the screen template as
    // "window", "user", "self", "title", "usergo" and "selfgo").
    struct Paths {
        std::string window = "window";
        std::string user = "window/user";
        std::string self = "window/self";
        std::string title = "window/title";
        std::string usergo = "window/usergo";
        std::string selfgo = "window/selfgo";
    };
    Paths paths;
    // The children the default paths name, with their widgets.
    static const Bindings<LoginGameInfos>& Children();
    static const engine::Properties<LoginGameInfos>& TemplateProperties();

    engine::Ref<engine::Object> window;
    ui::Button* user = nullptr;  // shows the user agreement
    ui::Button* self = nullptr;  // shows the privacy policy
    ui::Text* title = nullptr;
    engine::Ref<engine::Object> usergo;
    engine::Ref<engine::Object> selfgo;
    bool exist = true;

    // The base step, then the window open on the privacy policy.
    void OnCreated() override;
    // Wires the two buttons.
    void OnStarted() override;
    // Marks the agreement as seen; the open window stays as it is.
    void close(int index);

private:
    void ShowPage(const char* pageTitle, bool userPage);
};
