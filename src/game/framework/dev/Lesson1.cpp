/*
 * Wires up to two buttons to methods of the current Android activity. OnCreated finds the buttons,
 * makes the static "init" call and then adds the listeners, while Tap fetches the activity anew on
 * each click. Java errors end as warnings in the log.
 */
#include "game/framework/dev/Lesson1.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "game/framework/AudioManager.h"
#include "stand_in/AndroidBridge.h"
#include "ui/Button.h"

using stand_in::AndroidBridge;

const engine::Properties<Lesson1>& Lesson1::TemplateProperties() {
    static const engine::Properties<Lesson1> table{engine::Field<&Lesson1::button2Path>("button2")};
    return table;
}

void Lesson1::OnCreated() {
    if (engine::Object* first = object()->FirstChild()) button = first->GetComponent<ui::Button>();
    if (!button2Path.empty()) {
        if (engine::Object* second = object()->Find(button2Path)) button2 = second->GetComponent<ui::Button>();
    }
    // Caught here, so that a Java error still leaves the listeners below to be added.
    try {
        if (AndroidBridge::GetStatic(tang, "currentActivity") != nullptr) AndroidBridge::CallStatic(tang, "init");
    } catch (const AndroidBridge::JavaError& e) {
        engine::Log::Warningf("Lesson1: {}", e.what());
    }
    if (button) button->onClick.AddListener([this] { Tap("qq"); });
    if (button2) button2->onClick.AddListener([this] { Tap("wx"); });
}

void Lesson1::Tap(const char* method) {
    AudioManager::Click();
    try {
        // With no activity the call is skipped but the name is still logged; a Java error skips
        // the log line too.
        if (const auto* activity = AndroidBridge::GetStatic(tang, "currentActivity")) AndroidBridge::Call(*activity, method);
        engine::Log::Info(method);
    } catch (const AndroidBridge::JavaError& e) {
        engine::Log::Warningf("Lesson1: {}", e.what());
    }
}

void Lesson1::GetOpenid(int a) { engine::Log::Info(std::to_string(a)); }
