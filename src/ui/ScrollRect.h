#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "ui/UiComponent.h"
#include "engine/Object.h"
#include "ui/Event.h"
#include "ui/PointerEvents.h"

namespace ui {

class RectTransform;

// A scroll view: the content ("content" of the template, by default "Viewport/Content") moves
// inside the viewport ("viewport", by default the child "Viewport", else this object), which
// clips it. A drag moves the content with the finger, the mouse wheel by scrollSensitivity
// pixels per notch; with inertia the content glides on after a drag and slows down. Clamped
// (the default) keeps the content covering the viewport: it cannot be pulled past its first or
// last line, and content smaller than the viewport stays at its top-left.
//
// Normalized positions: horizontal 0 = left edge shown, 1 = right edge; vertical 1 = top
// shown, 0 = bottom shown. onValueChanged runs with (horizontal, vertical) after every move.
class ScrollRect : public UiComponent, public DragHandler, public ScrollHandler {
 public:
  Kind uiKind() const override { return kScrollRect; }
  enum class MovementType { Unrestricted, Elastic, Clamped };

  Event<Vec2> onValueChanged;

  RectTransform* content();
  void SetContent(RectTransform* content);
  RectTransform* viewport();
  bool horizontal() const { return horizontal_; }
  void SetHorizontal(bool v) { horizontal_ = v; }
  bool vertical() const { return vertical_; }
  void SetVertical(bool v) { vertical_ = v; }
  MovementType movementType() const { return movementType_; }
  void SetMovementType(MovementType m) { movementType_ = m; }
  bool inertia() const { return inertia_; }
  void SetInertia(bool v) { inertia_ = v; }
  float decelerationRate() const { return decelerationRate_; }
  void SetDecelerationRate(float v) { decelerationRate_ = v; }
  float scrollSensitivity() const { return scrollSensitivity_; }
  void SetScrollSensitivity(float v) { scrollSensitivity_ = v; }
  Vec2 velocity() const { return velocity_; }
  void StopMovement() { velocity_ = {0, 0}; }

  Vec2 normalizedPosition();
  void SetNormalizedPosition(Vec2 n);
  float horizontalNormalizedPosition() { return normalizedPosition().x; }
  void SetHorizontalNormalizedPosition(float n);
  float verticalNormalizedPosition() { return normalizedPosition().y; }
  void SetVerticalNormalizedPosition(float n);

  // Moves the content by a canvas offset (enabled axes only), clamped when Clamped.
  void ScrollBy(Vec2 offset);
  // Pulls the content back inside its bounds (Clamped); the layout runs this every frame.
  void Clamp();

  void OnBeginDrag(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;
  void OnEndDrag(const PointerEvent& e) override;
  void OnScroll(const PointerEvent& e, Vec2 delta) override;
  void OnCreated() override;
  void OnHidden() override;
  void OnLateFrame() override;

  void LoadProperties(const nlohmann::json& p);
  nlohmann::json SaveProperties() const;
  // The template properties, both directions (engine/Properties.h).
  static const engine::Properties<ScrollRect>& Table();

 private:
  // The offset that brings the content, moved by `delta`, back inside its bounds.
  Vec2 ClampOffset(Vec2 delta);
  void MoveContent(Vec2 offset);
  void Resolve();

  std::string contentPath_;
  std::string viewportPath_;
  bool resolved_ = false;
  engine::Ref<RectTransform> content_;
  engine::Ref<engine::Object> viewport_;
  bool horizontal_ = true;
  bool vertical_ = true;
  MovementType movementType_ = MovementType::Clamped;
  bool inertia_ = true;
  float decelerationRate_ = 0.135f;
  float scrollSensitivity_ = 40.0f;
  bool dragging_ = false;
  Vec2 velocity_;
  Vec2 movedThisFrame_;
};

}  // namespace ui
