#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/Properties.h"
#include "engine/Object.h"
#include "ui/PointerEvents.h"
#include "ui/text/Color.h"

namespace ui {

class Graphic;

// Base of the widgets a player presses (Button, Toggle, Slider, Dropdown, InputField): the
// interactable switch and the colour tint of the target graphic by state.
//
// A widget that is not interactable ignores touches but still stops them: a disabled button in
// front of another one does not pass the tap on.
class Selectable : public engine::Component, public PressHandler {
 public:
  struct Colors {
    Color normal = colors::kWhite;
    Color pressed{0.78f, 0.78f, 0.78f, 1.0f};
    Color selected{0.96f, 0.96f, 0.96f, 1.0f};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
  };

  bool interactable() const { return interactable_; }
  void SetInteractable(bool value);
  // The own switch and every CanvasGroup above.
  bool IsInteractable() const;

  // The graphic tinted by state: "targetGraphic" of the template (a path from this object),
  // else the graphic on this object.
  Graphic* targetGraphic();
  void SetTargetGraphic(Graphic* graphic);
  const Colors& colors() const { return colors_; }
  void SetColors(const Colors& c);

  bool pressed() const { return pressed_; }

  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;
  void OnShown() override;
  void OnHidden() override;

 protected:
  void LoadSelectableProperties(const nlohmann::json& p);
  void SaveSelectableProperties(nlohmann::json& p) const;
  static const engine::Properties<Selectable>& SelectableTable();
  void UpdateVisual();
  // Focus look of input fields.
  void SetSelectedLook(bool selected);

  bool pressed_ = false;
  bool interactable_ = true;
  Colors colors_;

 private:
  bool selectedLook_ = false;
  std::string targetGraphicPath_;
  engine::Ref<Graphic> target_;
  bool targetSet_ = false;
};

}  // namespace ui
