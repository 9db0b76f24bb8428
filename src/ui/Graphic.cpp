/*
 * Combines a graphic's own colour with the tint and fade set by the widget that uses it, and
 * supplies the default sizes and shared template properties that derived graphics build on.
 */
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

// Only the graphic's own settings are stored. The state tint and cross-fade alpha are run-time
// state and stay out of templates.
const engine::Properties<Graphic>& Graphic::GraphicTable() {
  static const engine::Properties<Graphic> table{
      engine::Field<&Graphic::color_>("color", props::Codec{}),
      engine::Field<&Graphic::raycastTarget_>("raycastTarget", props::Codec{}),
  };
  return table;
}

void Graphic::LoadGraphicProperties(const nlohmann::json& p) { engine::LoadProperties(GraphicTable(), *this, p); }

void Graphic::SaveGraphicProperties(nlohmann::json& p) const {
  for (const auto& property : GraphicTable()) property.write(*this, p);
}

}  // namespace ui
