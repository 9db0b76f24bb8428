#pragma once

#include <vector>

#include "game/framework/MonoSingleton.h"
#include "game/framework/Bindings.h"

namespace ui {
class Slider;
}

// The loading bar shown while a scene loads.
class Loadings : public Common::MonoSingleton<Loadings> {
public:
    static const Bindings<Loadings>& Children();

    ui::Slider* slider = nullptr;

    void Show();
    void Hide();
    // 0 to 1.
    void UpdateProgress(float v);

protected:
    // Binds the bar, then hides it.
    void Initialize() override;
};
