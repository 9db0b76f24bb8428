#include "ui/Graphic.h"

#include <nlohmann/json.hpp>

#include "engine/Object.h"
#include "ui/PropertyReader.h"
#include "ui/RectTransform.h"

namespace ui {

Color Graphic::drawColor() const {
  Color c = color_ * stateTint_;
  c.a *= crossFadeAlpha_;
  return c;
}

RectTransform* Graphic::rectTransform() { return RectTransform::Of(object()); }

Rect Graphic::worldRect() { return WorldRect(object()); }

Vec2 Graphic::preferredSize() { return GeometryOf(object()).local.size(); }

float Graphic::preferredHeightFor(float /*width*/) { return preferredSize().y; }

void Graphic::LoadGraphicProperties(const nlohmann::json& p) {
  props::Read(p, "color", color_);
  props::Read(p, "raycastTarget", raycastTarget_);
}

void Graphic::SaveGraphicProperties(nlohmann::json& p) const {
  p["color"] = props::WriteColor(color_);
  p["raycastTarget"] = raycastTarget_;
}

}  // namespace ui
