#pragma once

#include <array>

#include <nlohmann/json_fwd.hpp>

#include "ui/UiComponent.h"
#include "ui/Geometry.h"

namespace engine {
class Object;
}

namespace ui {

// The rectangle of a UI object, relative to its parent's rectangle.
//
// Coordinates: canvas pixels, origin at the top-left, y growing downwards. An anchor or pivot
// of (0, 0) is the top-left corner, (1, 1) the bottom-right corner.
//
// - anchorMin / anchorMax: fractions of the parent's rectangle; equal anchors pin the object to a
//   point of the parent, different ones stretch it with the parent.
// - sizeDelta: the size beyond the anchors' span (the plain size when the anchors are equal).
// - pivot: the point of the object's own rectangle that sits at the anchored position.
// - anchoredPosition: the pivot's offset from the anchor reference point (the anchors' point,
//   or the point between them chosen by the pivot when they stretch).
//
// The object's local position (engine::Object::localPosition) is kept equal to the pivot's
// offset from the parent's pivot, so Object::position() is the pivot's place on the canvas and
// code that moves objects (tweens, rising labels, battle units) moves the widget. Moving the
// object by any means shifts anchoredPosition by the same amount; a change of the parent's size
// moves the object as its anchors say. A local position set before the rectangle is first used
// (a template node's "position", or SetLocalPosition right after Object::Create) counts as part
// of the anchored position.
//
// An object without a RectTransform covers its parent's rectangle, shifted by its local
// position. A root canvas (a Canvas with no Canvas above it) covers the whole canvas.
class RectTransform : public UiComponent {
 public:
  RectTransform() = default;
  Kind uiKind() const override { return kRectTransform; }

  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  Vec2 pivot() const { return pivot_; }
  Vec2 sizeDelta() const { return sizeDelta_; }
  Vec2 anchoredPosition();

  void SetAnchorMin(Vec2 v);
  void SetAnchorMax(Vec2 v);
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 v);
  void SetSizeDelta(Vec2 v);
  void SetAnchoredPosition(Vec2 v);
  // The rectangle's top-left and bottom-right corners, each measured from its anchor point (y
  // grows downward).
  Vec2 offsetMin();
  Vec2 offsetMax();
  void SetOffsets(Vec2 topLeft, Vec2 bottomRight);

  // The rectangle relative to the pivot (x = -width * pivot.x ...), unscaled.
  Rect rect();
  Vec2 size() { return rect().size(); }
  // Keeps the anchors and changes sizeDelta so that the rectangle gets this size.
  void SetSize(Vec2 size);
  void SetWidth(float width);
  void SetHeight(float height);
  // The rectangle on the canvas.
  Rect worldRect();
  // Moves the object so that its pivot is at a canvas point.
  void SetPivotPosition(Vec2 canvasPoint);

  // Places the object at a rectangle given relative to the parent's top-left corner, with
  // the anchors at the parent's top-left (what layout groups do to their children).
  void PlaceInParent(const Rect& rectFromParentTopLeft);
  // The same when the caller knows the parent's local rectangle.
  void PlaceInParent(const Rect& rectFromParentTopLeft, const Rect& parentLocal);

  // The object's RectTransform, added when missing.
  static RectTransform* Of(engine::Object* object);

  void OnCreated() override;

  // ---- internals of the layout (used by the geometry helpers below)
  // Brings anchoredPosition up to date with moves of the object, then writes the local position
  // that the parent's local rectangle and the anchors give.
  void Sync(const Rect& parentLocal);
  Rect LocalRectFor(Vec2 parentSize) const;
  // Top-level canvases: always the whole canvas.
  void ForceFullCanvas();

  void LoadProperties(const nlohmann::json& p);
  nlohmann::json SaveProperties() const;

 private:
  void Apply();

  // Marks the scene changed when the setter it lives in moved or resized the rectangle.
  class PlacementWatch {
   public:
    explicit PlacementWatch(RectTransform& rt) : rt_(rt), before_(rt.Placement()) {}
    ~PlacementWatch() {
      if (rt_.Placement() != before_) rt_.MarkChanged();
    }
    PlacementWatch(const PlacementWatch&) = delete;
    PlacementWatch& operator=(const PlacementWatch&) = delete;

   private:
    RectTransform& rt_;
    std::array<float, 10> before_;
  };
  std::array<float, 10> Placement() const {
    return {anchorMin_.x, anchorMin_.y, anchorMax_.x, anchorMax_.y, pivot_.x,
            pivot_.y,     sizeDelta_.x, sizeDelta_.y, anchored_.x,  anchored_.y};
  }

  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 sizeDelta_{100.0f, 100.0f};
  Vec2 anchored_{0.0f, 0.0f};
  bool synced_ = false;
  Vec2 syncedLocal_{0.0f, 0.0f};
};

// Where an object's rectangle is: the canvas point of its pivot (origin), its rectangle relative
// to that point (unscaled) and the scale accumulated down the tree.
struct Geometry {
  Vec2 origin;
  Rect local;
  Vec2 scale{1.0f, 1.0f};

  Rect world() const {
    return Rect{origin.x + local.x * scale.x, origin.y + local.y * scale.y, local.w * scale.x, local.h * scale.y};
  }
};

// A Canvas with no Canvas above it: it always covers the whole canvas.
bool IsRootCanvas(const engine::Object& object);
// The geometry around the top-level objects: the whole canvas.
Geometry CanvasGeometry();
// The geometry of `object` given its parent's (nullptr object: the canvas).
Geometry ChildGeometry(const Geometry& parent, engine::Object& object);
// The same when the caller already knows the object's RectTransform (nullptr: none) and
// whether it is a root canvas.
Geometry ChildGeometry(const Geometry& parent, engine::Object& object, RectTransform* rect, bool rootCanvas);
// The geometry of any object, computed down from the top.
Geometry GeometryOf(engine::Object* object);
Rect WorldRect(engine::Object* object);

}  // namespace ui
