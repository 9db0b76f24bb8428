#pragma once

#include <string>

#include "game/framework/BaseMono.h"

// The main menu's way into the red smithy, which has no screen value of its own: it shows the
// smithy's parent object and the smithy with its strengthening tab.
class RedsmithEntry : public MVC::BaseMono {
public:
    // Set in the template: the smithy's object below the main canvas.
    std::string target = "Redsmith/RedsmithPanels";

    void OnCreated() override;
    void Open();
};
