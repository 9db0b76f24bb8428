/*
 * Turns pointer events and frame time into click, press, release and long-press events. A press
 * resets the hold state, OnFrame adds up the time, and a fired long press blocks the click.
 */
#include "ui/Button.h"

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "ui/PropertyReader.h"

namespace ui {

void Button::Click() {
  if (IsInteractable()) onClick.Invoke();
}

void Button::OnPointerDown(const PointerEvent& e) {
  if (!IsInteractable()) return;
  Selectable::OnPointerDown(e);
  held_ = 0;
  // Cleared only by a new press, not by the release, so OnPointerClick can still see it.
  longFired_ = false;
  holdCancelled_ = false;
  onPress.Invoke();
}

void Button::OnPointerUp(const PointerEvent& e) {
  if (!pressed_) return;
  Selectable::OnPointerUp(e);
  onRelease.Invoke();
}

void Button::OnPointerClick(const PointerEvent&) {
  if (!IsInteractable() || longFired_) return;
  onClick.Invoke();
}

void Button::OnPointerCancel(const PointerEvent&) { holdCancelled_ = true; }

void Button::OnFrame() {
  if (!pressed_ || longFired_ || holdCancelled_ || onLongPress.listenerCount() == 0) return;
  held_ += engine().unscaledDeltaTime();
  // The tolerance keeps rounding in the summed frame times from delaying the event by a frame.
  if (held_ + 1e-5f >= longPressTime_) {
    longFired_ = true;
    onLongPress.Invoke();
  }
}

void Button::OnHidden() {
  // Read first, because the base handler may clear it.
  const bool wasPressed = pressed_;
  Selectable::OnHidden();
  if (wasPressed) onRelease.Invoke();
}

const engine::Properties<Button>& Button::Table() {
  static const engine::Properties<Button> table = engine::Including<Button>(
      SelectableTable(), {
      engine::Field<&Button::longPressTime_>("longPressTime", props::Codec{}),
                  });
  return table;
}

void Button::LoadProperties(const nlohmann::json& p) {
  engine::LoadProperties(Table(), *this, p);
}

nlohmann::json Button::SaveProperties() const { return engine::SaveProperties(Table(), *this); }

}  // namespace ui
