#pragma once

#include <nlohmann/json_fwd.hpp>

#include "ui/UiComponent.h"
#include "ui/Geometry.h"
#include "ui/Painter.h"
#include "ui/text/Color.h"

namespace ui {

class RectTransform;

// Base of everything that draws (Text, Image, RawImage). A graphic is also what touches hit:
// with raycastTarget set, a touch inside its rectangle stops at it (see TouchRouter).
class Graphic : public UiComponent {
 public:
  Kind uiKind() const override { return kGraphic; }
  const Color& color() const { return color_; }
  void SetColor(const Color& c) { Assign(color_, c); }
  // Only the alpha of the colour (fades).
  void SetAlpha(float a) { Assign(color_.a, a); }

  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool v) { Assign(raycastTarget_, v); }

  // Set by the widget that uses this graphic: the pressed / disabled tint of a button, the
  // shown / hidden state of a toggle's check mark. Multiplies the colour when drawn.
  void SetStateTint(const Color& tint) { Assign(stateTint_, tint); }
  const Color& stateTint() const { return stateTint_; }
  void SetCrossFadeAlpha(float a) { Assign(crossFadeAlpha_, a); }
  float crossFadeAlpha() const { return crossFadeAlpha_; }

  // The colour drawn: colour x state tint, alpha x cross-fade alpha.
  Color drawColor() const;

  RectTransform* rectTransform();
  Rect worldRect();

  // Draws into the canvas rectangle `rect`; `alpha` comes from the canvas groups above.
  virtual void Draw(Painter& painter, const Rect& rect, float alpha) = 0;
  // Whether drawing into `rect` with `alpha` paints every pixel of it opaquely (what lies below
  // is hidden and need not be drawn).
  virtual bool PaintsOpaque(float /*alpha*/) { return false; }
  // The size the content asks for (text extent, picture size), for layout groups and size
  // fitters; the current rectangle size when the graphic has no natural size.
  virtual Vec2 preferredSize();
  // The preferred height at a given width (wrapped text); the preferred height by default.
  virtual float preferredHeightFor(float width);

 protected:
  void LoadGraphicProperties(const nlohmann::json& p);
  void SaveGraphicProperties(nlohmann::json& p) const;
  static const engine::Properties<Graphic>& GraphicTable();

  Color color_ = colors::kWhite;
  bool raycastTarget_ = true;

 private:
  Color stateTint_ = colors::kWhite;
  float crossFadeAlpha_ = 1.0f;
};

}  // namespace ui
