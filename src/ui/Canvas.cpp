#include "ui/Canvas.h"

#include <nlohmann/json.hpp>

#include "engine/Object.h"
#include "ui/LayoutPass.h"
#include "ui/PropertyReader.h"
#include "ui/RectTransform.h"

namespace ui {

bool Canvas::isSortingRoot() const {
  if (!object()->parent()) return true;
  return overrideSorting_;
}

void Canvas::OnLateFrame() {
  if (IsRootCanvas(*object())) RunLayout(object());
}

void Canvas::LoadProperties(const nlohmann::json& p) {
  props::Read(p, "sortingOrder", sortingOrder_);
  props::Read(p, "overrideSorting", overrideSorting_);
}

nlohmann::json Canvas::SaveProperties() const {
  return {{"sortingOrder", sortingOrder_}, {"overrideSorting", overrideSorting_}};
}

void CanvasGroup::LoadProperties(const nlohmann::json& p) {
  props::Read(p, "alpha", alpha_);
  props::Read(p, "interactable", interactable_);
  props::Read(p, "blocksRaycasts", blocksRaycasts_);
}

nlohmann::json CanvasGroup::SaveProperties() const {
  return {{"alpha", alpha_}, {"interactable", interactable_}, {"blocksRaycasts", blocksRaycasts_}};
}

}  // namespace ui
