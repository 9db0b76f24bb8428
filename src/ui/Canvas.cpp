/*
 * Starts the layout pass late in the frame and loads and saves the settings of Canvas and
 * CanvasGroup. Each class has one property table, built on first use, which serves both
 * directions, so a field listed there is both read and written.
 */
#include "ui/Canvas.h"

#include <nlohmann/json.hpp>

#include "engine/Object.h"
#include "ui/LayoutPass.h"
#include "ui/PropertyReader.h"
#include "ui/RectTransform.h"

namespace ui {

// A canvas without a parent is a sorting root even when overrideSorting_ is false; a nested one
// only when it is true.
bool Canvas::isSortingRoot() const {
  if (!object()->parent()) return true;
  return overrideSorting_;
}

void Canvas::OnLateFrame() {
  // Nested canvases fail this test and start no layout pass of their own.
  if (IsRootCanvas(*object())) RunLayout(object());
}

const engine::Properties<Canvas>& Canvas::Table() {
  static const engine::Properties<Canvas> table{
      engine::Field<&Canvas::sortingOrder_>("sortingOrder", props::Codec{}),
      engine::Field<&Canvas::overrideSorting_>("overrideSorting", props::Codec{}),
  };
  return table;
}

void Canvas::LoadProperties(const nlohmann::json& p) {
  engine::LoadProperties(Table(), *this, p);
}

nlohmann::json Canvas::SaveProperties() const { return engine::SaveProperties(Table(), *this); }

const engine::Properties<CanvasGroup>& CanvasGroup::Table() {
  static const engine::Properties<CanvasGroup> table{
      engine::Field<&CanvasGroup::alpha_>("alpha", props::Codec{}),
      engine::Field<&CanvasGroup::interactable_>("interactable", props::Codec{}),
      engine::Field<&CanvasGroup::blocksRaycasts_>("blocksRaycasts", props::Codec{}),
  };
  return table;
}

void CanvasGroup::LoadProperties(const nlohmann::json& p) {
  engine::LoadProperties(Table(), *this, p);
}

nlohmann::json CanvasGroup::SaveProperties() const { return engine::SaveProperties(Table(), *this); }

}  // namespace ui
