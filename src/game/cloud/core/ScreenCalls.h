#pragma once

#include <functional>
#include <string>

namespace cloud {

// What the cloud records ask of the screens: the modal dialog, the toast, a sound effect, the
// delayed callbacks of the background scheduler, and the object groups and screens the mediators
// switch. The proxies and mediators go through these functions only. Without a handler each goes
// to the screen kit (Alert::Show, AlertDec::Show, AudioManager::Play, UIManager); a handler set
// here takes its place (tests record the calls; the background scheduler sets `defer`).
class ScreenCalls {
public:
    struct Handlers {
        // Alert.Show(title, text) with no callbacks and only the closing button.
        std::function<void(const std::string& title, const std::string& text)> alert;
        // AlertDec.Show(text).
        std::function<void(const std::string& text)> toast;
        // AudioManager.playAudio(clip).
        std::function<void(int clip)> audio;
        // The scheduler's delayed callbacks (runs the callback on the main thread no earlier than
        // one second later).
        std::function<void(std::function<void()> callback)> defer;
        // UIManager.ToggleObjects(tag, active): every object of a tag group (Tags values).
        std::function<void(int tag, bool active)> toggleObjects;
        // UIManager.TogglePanel: Show or Hide of the screen of that name under the main canvas.
        std::function<void(const std::string& panel, bool active)> togglePanel;
    };

    static void Alert(const std::string& title, const std::string& text);
    static void Toast(const std::string& text);
    static void PlayAudio(int clip);
    // Returns false (and logs) when no scheduler is set: the callback is then dropped.
    static bool Defer(std::function<void()> callback);
    // Without a handler these work on the running scene directly: the objects of the tag are
    // (de)activated, the main canvas's child of that name is (de)activated.
    static void ToggleObjects(int tag, bool active);
    static void TogglePanel(const std::string& panel, bool active);

    // Replaces every handler at once; empty members fall back to the log line.
    static void Set(Handlers handlers);
    static const Handlers& Current();
};

} // namespace cloud
