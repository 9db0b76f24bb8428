/*
 * Sends screen effects to a replaceable set of callbacks kept in one shared slot. The slot is read
 * at call time, so handlers given to Set apply from the next call on. Without a matching handler,
 * dialogs and toasts become log lines, audio is ignored and deferred work is dropped, while object
 * and panel switches act on the engine's own objects if an engine is current.
 */
#include "game/cloud/ScreenCalls.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"

namespace cloud {

namespace {
ScreenCalls::Handlers& Slot() {
    static ScreenCalls::Handlers handlers;
    return handlers;
}
} // namespace

void ScreenCalls::Alert(const std::string& title, const std::string& text) {
    if (Slot().alert) {
        Slot().alert(title, text);
        return;
    }
    engine::Log::Infof("dialog: {} / {}", title, text);
}

void ScreenCalls::Toast(const std::string& text) {
    if (Slot().toast) {
        Slot().toast(text);
        return;
    }
    engine::Log::Infof("toast: {}", text);
}

void ScreenCalls::PlayAudio(int clip) {
    if (Slot().audio) Slot().audio(clip);
}

// False means the callback was discarded without running; true means only that the handler
// accepted it.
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
    for (engine::Object* object : engine::Object::FindObjectsWithTag(tag, true)) object->SetActive(active);
}

void ScreenCalls::TogglePanel(const std::string& panel, bool active) {
    if (Slot().togglePanel) {
        Slot().togglePanel(panel, active);
        return;
    }
    if (!engine::Engine::TryCurrent()) return;
    engine::Object* canvas = engine::Object::FindWithTag("MainCanvas", true);
    // A missing canvas and a missing child both leave `screen` null and share the warning below.
    engine::Object* screen = canvas ? canvas->Find(panel) : nullptr;
    if (!screen) {
        engine::Log::Warningf("no screen {} under the main canvas", panel);
        return;
    }
    screen->SetActive(active);
}

void ScreenCalls::Set(Handlers handlers) { Slot() = std::move(handlers); }

const ScreenCalls::Handlers& ScreenCalls::Current() { return Slot(); }

} // namespace cloud
