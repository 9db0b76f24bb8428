#pragma once

#include <nlohmann/json_fwd.hpp>

#include "ui/UiComponent.h"

namespace ui {

// Clips what its object's descendants draw, and where they can be touched, to the object's
// rectangle (scroll views clip their viewport with one). The object's own graphic is drawn
// unless showMaskGraphic is false; it is touchable either way.
class Mask : public UiComponent {
 public:
  Kind uiKind() const override { return kMask; }
  bool showMaskGraphic() const { return showMaskGraphic_; }
  void SetShowMaskGraphic(bool v) { Assign(showMaskGraphic_, v); }

  void LoadProperties(const nlohmann::json& p);
  nlohmann::json SaveProperties() const;
  // The template properties, both directions (engine/Properties.h).
  static const engine::Properties<Mask>& Table();

 private:
  bool showMaskGraphic_ = true;
};

// The same clip, under its other usual name.
class RectMask2D : public Mask {};

}  // namespace ui
