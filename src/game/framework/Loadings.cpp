/*
 * Binds the bar to the child "Slider" and hides it, then shows, hides or fills it on request;
 * progress is ignored while no slider is bound.
 */
#include "game/framework/Loadings.h"

#include "engine/Log.h"
#include "ui/Slider.h"

const Bindings<Loadings>& Loadings::Children() {
    static const Bindings<Loadings> table{Bind<&Loadings::slider>("Slider")};
    return table;
}

void Loadings::Initialize() {
    BindChildren(*this, Children());
    Hide();
}

void Loadings::Show() { object()->SetActive(true); }

void Loadings::Hide() { object()->SetActive(false); }

void Loadings::UpdateProgress(float v) {
    if (slider) slider->SetValue(v);
}
