#pragma once

#include <vector>

#include "game/framework/BaseMono.h"
#include "game/framework/Bindings.h"
#include "engine/Properties.h"

namespace ui {
class Image;
}

// One class cell of the hero-creation stage. A tap reports the cell to the stage (the object two
// levels up) with the component message "Select".
class HeroItem : public MVC::BaseMono {
public:
    static constexpr const char* kSelectMessage = "Select";
    static const Bindings<HeroItem>& Children();
    static const engine::Properties<HeroItem>& TemplateProperties();

    ui::Image* icon = nullptr;
    int index = 0;  // set in the screen template: 1 warrior, 2 mage, 3 Taoist

    // Greys the icon and wires the cell's own button.
    void OnCreated() override;
    // White when chosen, grey otherwise.
    void SetChosen(bool chosen);
};
