#pragma once

#include <memory>
#include <vector>

#include "game/framework/BaseMono.h"
#include "game/framework/Bindings.h"

class BasePar;

namespace ui {
class Text;
}

// One row of the sign-in screen's zone list: the zone it was built with and its label ("3区").
class paritem : public MVC::BaseMono {
public:
    static const Bindings<paritem>& Children();

    ui::Text* info = nullptr;
    std::shared_ptr<BasePar> data;

    void OnCreated() override;

    const std::shared_ptr<BasePar>& Data() const { return data; }
    // Keeps the zone and shows its number followed by "区".
    void SetData(std::shared_ptr<BasePar> zone);
};
