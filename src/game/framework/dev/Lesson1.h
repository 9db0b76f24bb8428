#pragma once

#include <string>

#include "engine/Properties.h"
#include "game/framework/BaseMono.h"
#include "stand_in/AndroidBridge.h"

namespace ui {
class Button;
}

// A test of the Android bridge: its first child's button calls the plugin's "qq" on the current
// activity, an optional second button "wx".
class Lesson1 : public MVC::BaseMono {
public:
    static const engine::Properties<Lesson1>& TemplateProperties();

    ui::Button* button = nullptr;   // the first child's button
    ui::Button* button2 = nullptr;  // the child at template property "button2", when set
    std::string button2Path;
    std::string tang = stand_in::AndroidBridge::kPlayerClass;  // the engine's Android player class
    std::string xu = "com.GooglePelloquent.LM";        // the game's Android plugin class (not read)

    void OnCreated() override;
    void GetOpenid(int a);
    void WXLog() {}

private:
    void Tap(const char* method);
};
