#pragma once

#include "ui/Geometry.h"

namespace ui {

class TouchRouter;

// One step of a touch, as the router hands it to a widget. Positions are canvas pixels.
struct PointerEvent {
  Vec2 position;       // where the pointer is now
  Vec2 pressPosition;  // where it went down
  Vec2 delta;          // movement since the previous event (drags)
  int pointerId = 0;
  TouchRouter* router = nullptr;
};

// Components that take presses: the router gives every touch that lands on or below their
// object (the nearest such component up the tree from what the touch hit) OnPointerDown, then
// OnPointerUp at release, then OnPointerClick when the release lands on the same component.
// OnPointerCancel comes instead of the click when the touch turns into a drag of a scroll view.
class PressHandler {
 public:
  virtual ~PressHandler() = default;
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnPointerClick(const PointerEvent&) {}
  virtual void OnPointerCancel(const PointerEvent&) {}
};

// Components that take drags (scroll views, sliders): the nearest one up the tree from what the
// press hit. A drag begins once the pointer has moved the router's drag threshold (at once for a
// component that takes the press as well, such as a slider).
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
};

// Components that take the mouse wheel: the nearest one up the tree from what the pointer is
// over. `delta` is in wheel notches; y > 0 scrolls up (towards the top of the content).
class ScrollHandler {
 public:
  virtual ~ScrollHandler() = default;
  virtual void OnScroll(const PointerEvent& event, Vec2 delta) = 0;
};

}  // namespace ui
