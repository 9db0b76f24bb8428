#include "game/framework/Loadings.h"

#include "engine/Log.h"
#include "ui/Slider.h"

std::vector<BoundChild> Loadings::BoundChildren() { return {Bound<ui::Slider>(kSliderPath)}; }

void Loadings::Initialize() {
    engine::Object* bar = object()->Find(kSliderPath);
    slider = bar ? bar->GetComponent<ui::Slider>() : nullptr;
    if (!bar) engine::Log::Error(DisplayText() + " 子对象: " + kSliderPath + " 没有找到!");
    Hide();
}

void Loadings::Show() { object()->SetActive(true); }

void Loadings::Hide() { object()->SetActive(false); }

void Loadings::UpdateProgress(float v) {
    if (slider) slider->SetValue(v);
}
