#pragma once

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "game/framework/BasePanel.h"
#include "game/framework/Bindings.h"

namespace ui {
class Text;
class Toggle;
}  // namespace ui

// The one modal dialog: a title, a scrolling body text, a confirm and a cancel button and a
// toggle. Every screen and service reaches it through Alert::Show.
class Alert : public BasePanel {
public:
    using Callback = std::function<void(const std::any& data)>;

    // The children the dialog binds, with the members that keep them.
    static const Bindings<Alert>& Children();

    ui::Text* title = nullptr;
    ui::Text* conten = nullptr;
    ui::Button* okButton = nullptr;
    ui::Button* NoButton = nullptr;
    ui::Toggle* toggle = nullptr;
    Callback callback;    // after the confirm button
    Callback Nocallback;  // after the cancel button and on every change of the toggle
    std::any data;        // handed to both callbacks
    inline static engine::Ref<Alert> instance;  // reset: a Ref, empty once its object is gone
    // The bar of the dialog's buttons and its title line (toasts keep clear of both).
    static constexpr const char* kButtonBarPath = "bg/ButtonBar";
    static constexpr const char* kTitlePath = "bg/titleBar";

    // Binds the widgets, draws over every screen, then hides without a sound.
    void OnCreated() override;

    // On the one dialog of the scene. The toggle shows exactly when showCloseButton is false. A
    // new call replaces the texts and callbacks of a dialog still open.
    static void Show(const std::string& title, const std::string& content, Callback callback = {},
                     std::any data = {}, Callback Nocallback = {}, bool showCloseButton = true);
    void ShowIt(const std::string& title, const std::string& content, Callback callback, std::any data,
                Callback Nocallback, bool showCloseButton);
    using BasePanel::Show;

    // Click sound, Hide (a second click sound), then the callback: a callback that opens the
    // dialog again shows the new one.
    void TryCallback();
    void NoTryCallback();
    // Runs the cancel callback with the data; the dialog stays open.
    void SelecToggle(bool isOn);
};
