#pragma once

#include "game/framework/BasePanel.h"
#include "game/framework/Bindings.h"

namespace ui {
class Button;
}

// A shell screen whose two buttons only announce features to come ("即将开放"). Nothing of the
// game opens it; a layout that places it gets its buttons wired.
class MainPanel : public BasePanel {
public:
    static const Bindings<MainPanel>& Children();

    ui::Button* UnKonwArea = nullptr;  // "UnknowArea"
    ui::Button* BattleMap = nullptr;   // "BattleMap"

    void OnCreated() override;
};

// An empty shell screen: the base screen's creation and showing only.
class Three_days : public BasePanel {};
