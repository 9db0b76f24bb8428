#pragma once

#include "game/framework/BaseMono.h"

// A debug way into a stage region beside the map hub: with GUAJI_DEBUG_STAGE set to a
// region number the object stays active, and a tap on it enters that region (paying its gold)
// on the main canvas's stage screen. Without the setting the object hides itself at creation.
class StageDebugEntry : public MVC::BaseMono {
public:
    int region = 0;
    void OnCreated() override;
    void Enter();
};
