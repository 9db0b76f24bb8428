#pragma once

#include <nlohmann/json_fwd.hpp>

#include "ui/Event.h"
#include "ui/Selectable.h"

namespace ui {

// A button. onClick runs when a press is released on the same button; onPress and onRelease at
// the start and the end of every press; onLongPress once when the button has been held for
// longPressTime seconds (unscaled frame time). A press that raised onLongPress does not click.
// Listeners accumulate: each AddListener adds one more call.
class Button : public Selectable {
 public:
  Event<> onClick;
  Event<> onPress;
  Event<> onRelease;
  Event<> onLongPress;

  float longPressTime() const { return longPressTime_; }
  void SetLongPressTime(float seconds) { longPressTime_ = seconds; }

  // Runs the click listeners as a tap would (when interactable).
  void Click();

  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;
  void OnPointerClick(const PointerEvent& e) override;
  void OnPointerCancel(const PointerEvent& e) override;
  void OnFrame() override;
  void OnHidden() override;

  void LoadProperties(const nlohmann::json& p);
  nlohmann::json SaveProperties() const;
  // The template properties, both directions (engine/Properties.h).
  static const engine::Properties<Button>& Table();

 private:
  float longPressTime_ = 0.5f;
  float held_ = 0;
  bool longFired_ = false;
  bool holdCancelled_ = false;
};

}  // namespace ui
