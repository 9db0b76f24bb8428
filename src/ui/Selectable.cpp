/*
 * Keeps a pressable widget's tint in step with its state. Pointer events, visibility changes and
 * the setters update a flag, a colour or the target and then call UpdateVisual, which picks one
 * colour for the target graphic. That graphic is looked up from a template path on first need, so
 * the path has to be loaded before anything asks for the target.
 */
#include "ui/Selectable.h"

#include <nlohmann/json.hpp>

#include "ui/Canvas.h"
#include "ui/Graphic.h"
#include "ui/ObjectPath.h"
#include "ui/PropertyReader.h"

namespace ui {

void Selectable::SetInteractable(bool value) {
  interactable_ = value;
  // A press in progress is dropped, or the widget would look pressed when it is switched on again.
  if (!value) pressed_ = false;
  UpdateVisual();
}

bool Selectable::IsInteractable() const {
  if (!interactable_) return false;
  for (const engine::Object* o = object(); o; o = o->parent()) {
    for (CanvasGroup* g : o->GetComponents<CanvasGroup>()) {
      // One enabled group that is not interactable is enough, at any level from this object up.
      if (g->enabled() && !g->interactable()) return false;
    }
  }
  return true;
}

Graphic* Selectable::targetGraphic() {
  if (!targetSet_ && object()) {
    // Set before the lookup, so a path that finds nothing is not searched for again.
    targetSet_ = true;
    engine::Object* at = ResolveObjectPath(object(), targetGraphicPath_);
    target_ = at ? at->GetComponent<Graphic>() : nullptr;
  }
  return target_.get();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
  // The old graphic goes back to white, or it would keep its last state tint.
  if (Graphic* old = targetGraphic(); old && old != graphic) old->SetStateTint(colors::kWhite);
  target_ = graphic;
  targetSet_ = true;
  UpdateVisual();
}

void Selectable::SetColors(const Colors& c) {
  colors_ = c;
  UpdateVisual();
}

void Selectable::OnPointerDown(const PointerEvent&) {
  if (!IsInteractable()) return;
  pressed_ = true;
  UpdateVisual();
}

void Selectable::OnPointerUp(const PointerEvent&) {
  // No IsInteractable check here: a widget switched off while held must still lose its press.
  pressed_ = false;
  UpdateVisual();
}

void Selectable::OnShown() { UpdateVisual(); }

void Selectable::OnHidden() {
  pressed_ = false;
  UpdateVisual();
}

void Selectable::UpdateVisual() {
  Graphic* g = targetGraphic();
  if (!g) return;
  // The first match wins, so a disabled widget shows the disabled colour even while it has the
  // selected look.
  if (!IsInteractable()) {
    g->SetStateTint(colors_.disabled);
  } else if (pressed_) {
    g->SetStateTint(colors_.pressed);
  } else if (selectedLook_) {
    g->SetStateTint(colors_.selected);
  } else {
    g->SetStateTint(colors_.normal);
  }
}

void Selectable::SetSelectedLook(bool selected) {
  selectedLook_ = selected;
  UpdateVisual();
}

const engine::Properties<Selectable>& Selectable::SelectableTable() {
  static const engine::Properties<Selectable> table{
      engine::Field<&Selectable::interactable_>("interactable", props::Codec{}),
      engine::Field<&Selectable::targetGraphicPath_>("targetGraphic", props::Codec{}),
      engine::Field<&Selectable::colors_, &Colors::normal>("normalColor", props::Codec{}),
      engine::Field<&Selectable::colors_, &Colors::pressed>("pressedColor", props::Codec{}),
      engine::Field<&Selectable::colors_, &Colors::selected>("selectedColor", props::Codec{}),
      engine::Field<&Selectable::colors_, &Colors::disabled>("disabledColor", props::Codec{}),
  };
  return table;
}

void Selectable::LoadSelectableProperties(const nlohmann::json& p) { engine::LoadProperties(SelectableTable(), *this, p); }

void Selectable::SaveSelectableProperties(nlohmann::json& p) const {
  for (const auto& property : SelectableTable()) property.write(*this, p);
}

}  // namespace ui
