#pragma once

#include "game/framework/BaseMono.h"

// The button that opens the hero-creation stage for a further hero, from hero level 40 on.
class Heroes : public MVC::BaseMono {
public:
    static constexpr int kRequiredLevel = 40;

    // Wires the button on the same object.
    void OnCreated() override;
    // The level check, then the stage shown and the hero screen closed.
    void OpenStage();
};
