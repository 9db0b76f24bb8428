/*
 * Passes each request for the screens to the handler set for it or, without one, to the screen
 * kit. The calls share one process-wide set of handlers behind Slot(), looked up again on each
 * call, so a change made by Set counts from the next request on. Defer has no screen kit to fall
 * back on and reports the dropped callback to its caller. The two toggles have a second fallback,
 * the scene's own objects, and do nothing when no engine is running.
 */
#include "game/cloud/core/ScreenCalls.h"

#include <stdexcept>
#include <utility>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "game/framework/Alert.h"
#include "game/framework/AlertDec.h"
#include "game/framework/HeldToasts.h"
#include "game/framework/AudioManager.h"
#include "game/framework/ClipEnum.h"
#include "game/framework/Tags.h"
#include "game/framework/UIManager.h"

namespace cloud {

namespace {
ScreenCalls::Handlers& Slot() {
    static ScreenCalls::Handlers handlers;  // reset: ScreenCalls::Set({}) in app::ResetProcessState
    return handlers;
}
} // namespace

void ScreenCalls::Alert(const std::string& title, const std::string& text) {
    if (Slot().alert) {
        Slot().alert(title, text);
        return;
    }
    Alert::Show(title, text, {}, {}, {}, true);
}

void ScreenCalls::Toast(const std::string& text) {
    // Asked before the handler, so a kept toast reaches neither handler nor dialog now. The
    // callback owns a copy of `text`, since the reference may be gone when it runs, and goes
    // through Toast again.
    if (framework::HeldToasts::Keep([text] { Toast(text); })) return;
    if (Slot().toast) {
        Slot().toast(text);
        return;
    }
    AlertDec::Show(text);
}

void ScreenCalls::PlayAudio(int clip) {
    if (Slot().audio) {
        Slot().audio(clip);
        return;
    }
    AudioManager::Play(static_cast<ClipEnum>(clip));
}

bool ScreenCalls::Defer(std::function<void()> callback) {
    if (Slot().defer) {
        Slot().defer(std::move(callback));
        return true;
    }
    engine::Log::Debug("no scheduler for a delayed callback; it is dropped");
    return false;
}

void ScreenCalls::ToggleObjects(int tag, bool active) {
    if (Slot().toggleObjects) {
        Slot().toggleObjects(tag, active);
        return;
    }
    if (!engine::Engine::TryCurrent()) return;
    if (UIManager* screens = UIManager::Existing()) {
        // A scene without that group (or screen) goes on with the notification's other steps.
        try {
            screens->ToggleObjects(static_cast<Tags>(tag), active);
        } catch (const std::invalid_argument& e) {
            engine::Log::Warning(e.what());
        }
        return;
    }
    for (engine::Object* object : engine::Object::FindObjectsWithTag(tag, true)) object->SetActive(active);
}

void ScreenCalls::TogglePanel(const std::string& panel, bool active) {
    if (Slot().togglePanel) {
        Slot().togglePanel(panel, active);
        return;
    }
    if (!engine::Engine::TryCurrent()) return;
    if (UIManager* screens = UIManager::Existing()) {
        try {
            screens->TogglePanel(panel, active);
        } catch (const std::invalid_argument& e) {
            engine::Log::Warning(e.what());
        }
        return;
    }
    // A missing canvas and a missing child both end in the one warning below.
    engine::Object* canvas = engine::Object::FindWithTag("MainCanvas", true);
    engine::Object* screen = canvas ? canvas->Find(panel) : nullptr;
    if (!screen) {
        engine::Log::Warningf("no screen {} under the main canvas", panel);
        return;
    }
    screen->SetActive(active);
}

// To change a single handler, copy Current(), edit the copy and set that; the reference itself
// shows the live set.
void ScreenCalls::Set(Handlers handlers) { Slot() = std::move(handlers); }

const ScreenCalls::Handlers& ScreenCalls::Current() { return Slot(); }

} // namespace cloud
