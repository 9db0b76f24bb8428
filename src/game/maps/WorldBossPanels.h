#pragma once

#include "game/framework/BasePanel.h"
#include "game/framework/Bindings.h"

namespace engine {
class Object;
}
namespace ui {
class Button;
class Text;
}  // namespace ui

// The world-boss entry: the server's shared boss (kind, stage, HP, rewards), the player's damage
// and fights of the day, and the way into the fight, which loads the battle scene "Battle" in
// mode 77. The day's entries follow the VIP level.
class WorldBossPanels : public BasePanel {
public:
    ui::Text* info = nullptr;         // "bg/info"
    engine::Object* crt = nullptr;    // "bg/icon": the boss picture
    ui::Button* GoBattle = nullptr;   // "bg/GoBattle"
    int maxnumber = 3;                // entries allowed today

    static const Bindings<WorldBossPanels>& Children();
    void OnCreated() override;
    void Show() override;
    void GoBattleBoss();
};
