/*
 * Follows each pointer from press to release and hands the events to the widgets found under it.
 * PointerDown picks the press and drag targets once and stores them in presses_ under the pointer
 * id; PointerMove and PointerUp work from that record, not from what lies under the pointer now,
 * except for the click test at the release. Hit tests need a current layout, so it is run before
 * them. The router also holds the text focus, which a press elsewhere clears, and the rectangle of
 * the latest press is shared by all routers.
 */
#include "ui/TouchRouter.h"

#include <cmath>
#include <exception>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "ui/Graphic.h"
#include "ui/InputField.h"
#include "ui/LayoutPass.h"
#include "ui/RectTransform.h"
#include "ui/UiScene.h"

namespace ui {

TouchRouter::TouchRouter(engine::Engine& engine) : engine_(engine) {}

TouchRouter::~TouchRouter() {
  if (InputField* f = focused_.get()) f->OnFocusLost();
}

// Logs what the callback throws and returns normally, so the steps after it still run: a click can
// follow an OnPointerUp that threw.
template <class F>
void TouchRouter::Guard(const char* what, engine::Component* c, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    engine::Log::Errorf("{} of {} failed: {}", what, c ? c->DisplayText() : std::string("?"), e.what());
  } catch (...) {
    engine::Log::Errorf("{} of {} failed", what, c ? c->DisplayText() : std::string("?"));
  }
}

// CollectScene lists the graphics in drawing order, so the first hit from the back is the topmost.
// The layout is left to the caller.
engine::Object* TouchRouter::HitAt(Vec2 position) {
  const std::vector<SceneItem> items = CollectScene(engine_);
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    if (it->Hit(position)) return it->graphic->object();
  }
  return nullptr;
}

engine::Object* TouchRouter::Raycast(Vec2 position) {
  RunLayout(engine_);
  return HitAt(position);
}

std::vector<engine::Object*> TouchRouter::RaycastAll(Vec2 position) {
  RunLayout(engine_);
  std::vector<engine::Object*> out;
  const std::vector<SceneItem> items = CollectScene(engine_);
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    if (it->Hit(position)) out.push_back(it->graphic->object());
  }
  return out;
}

engine::Object* TouchRouter::PressTargetAt(Vec2 position) {
  engine::Component* c = nullptr;
  FindHandler<PressHandler>(Raycast(position), &c);
  return c ? c->object() : nullptr;
}

// Without a press the event starts where it is, with a zero delta. With one, the delta counts from
// the last position recorded, not from the start of the press.
PointerEvent TouchRouter::Event(Vec2 position, const Press* press, int pointerId) {
  PointerEvent e;
  e.position = position;
  e.pressPosition = press ? press->start : position;
  e.delta = press ? position - press->last : Vec2{};
  e.pointerId = pointerId;
  e.router = this;
  return e;
}

namespace {

std::optional<Rect>& LastPress() {
  static std::optional<Rect> rect;
  return rect;
}

void RememberPress(Vec2 position, engine::Component* pressed) {
  constexpr float kFinger = 48.0f;
  // A press at (100, 200) that no control takes gives the square from (76, 176) to (124, 224). A
  // control without a RectTransform gets the same square.
  Rect rect{position.x - kFinger * 0.5f, position.y - kFinger * 0.5f, kFinger, kFinger};
  if (pressed) {
    if (auto* t = pressed->object()->GetComponent<RectTransform>()) rect = t->worldRect();
  }
  LastPress() = rect;
}

}  // namespace

std::optional<Rect> TouchRouter::LastPressedRect() { return LastPress(); }

void TouchRouter::ForgetLastPress() { LastPress().reset(); }

void TouchRouter::PointerDown(Vec2 position, int pointerId) {
  engine_.MarkChanged();  // input may change anything on screen
  if (presses_.count(pointerId)) PointerUp(position, pointerId);  // a lost release
  RunLayout(engine_);
  Press press;
  press.start = position;
  press.last = position;
  engine::Object* hit = HitAt(position);
  press.hit = hit;
  engine::Component* pressComponent = nullptr;
  engine::Component* dragComponent = nullptr;
  FindHandler<PressHandler>(hit, &pressComponent);
  FindHandler<DragHandler>(hit, &dragComponent);
  press.pressTarget = pressComponent;
  press.dragTarget = dragComponent;

  // The old field ends its editing before the new press is delivered. A press whose handler is the
  // focused field itself keeps the focus.
  if (InputField* f = focused_.get(); f && static_cast<engine::Component*>(f) != pressComponent) SetFocus(nullptr);

  const PointerEvent e = Event(position, nullptr, pointerId);
  if (hit) {
    const engine::TouchEvent touch{position, pointerId};
    for (engine::Component* c : hit->Components()) {
      if (c->enabled()) Guard("OnTouchEnter", c, [&] { c->OnTouchEnter(touch); });
    }
  }
  // The press and its rectangle are stored before OnPointerDown, so a handler that asks for
  // LastPressedRect or activePointers sees this press already.
  presses_[pointerId] = press;
  RememberPress(position, pressComponent);
  if (pressComponent) {
    Guard("OnPointerDown", pressComponent,
          [&] { dynamic_cast<PressHandler*>(pressComponent)->OnPointerDown(e); });
  }
}

void TouchRouter::PointerMove(Vec2 position, int pointerId) {
  engine_.MarkChanged();  // input may change anything on screen
  auto it = presses_.find(pointerId);
  if (it == presses_.end()) return;
  Press& press = it->second;
  engine::Component* drag = press.dragTarget.get();
  if (!press.dragging && drag) {
    const Vec2 moved = position - press.start;
    const bool sameTarget = drag == press.pressTarget.get();
    // With a threshold of 10, a move of (6, 8) has length 10 and starts the drag, while (6, 7),
    // about 9.2, does not. When one component handles both press and drag, the first move starts
    // it and the click stays possible.
    if (sameTarget || std::sqrt(moved.x * moved.x + moved.y * moved.y) >= dragThreshold) {
      press.dragging = true;
      const PointerEvent begin = Event(position, &press, pointerId);
      if (!sameTarget) {
        // The press handler below a scroll view loses its click and hears OnPointerCancel before
        // the drag begins. It stays the press target, so OnPointerUp still reaches it at the
        // release.
        press.clickEligible = false;
        if (engine::Component* p = press.pressTarget.get()) {
          Guard("OnPointerCancel", p, [&] { dynamic_cast<PressHandler*>(p)->OnPointerCancel(begin); });
        }
      }
      Guard("OnBeginDrag", drag, [&] { dynamic_cast<DragHandler*>(drag)->OnBeginDrag(begin); });
    }
  }
  // The move that starts a drag also delivers an OnDrag with the same delta, so the distance
  // covered up to the threshold is not lost.
  if (press.dragging) {
    if (engine::Component* d = press.dragTarget.get()) {
      const PointerEvent e = Event(position, &press, pointerId);
      Guard("OnDrag", d, [&] { dynamic_cast<DragHandler*>(d)->OnDrag(e); });
    }
  }
  // Updated only after the handlers, since the events above measure their delta from the old
  // value.
  press.last = position;
}

engine::Object* TouchRouter::PointerUp(Vec2 position, int pointerId) {
  engine_.MarkChanged();  // input may change anything on screen
  auto it = presses_.find(pointerId);
  if (it == presses_.end()) return nullptr;
  // A release at a new place counts as a move first, so a drag reaches its final position and a
  // fast swipe without moves in between can still become a drag.
  if (it->second.last.x != position.x || it->second.last.y != position.y) PointerMove(position, pointerId);
  // Handlers run by that move may have changed presses_, so the iterator is looked up anew.
  it = presses_.find(pointerId);
  if (it == presses_.end()) return nullptr;
  // Copied and erased before any release handler runs, so a handler that calls back into the
  // router finds this pointer already released.
  Press press = it->second;
  presses_.erase(it);

  const PointerEvent e = Event(position, &press, pointerId);
  if (press.dragging) {
    if (engine::Component* d = press.dragTarget.get()) {
      Guard("OnEndDrag", d, [&] { dynamic_cast<DragHandler*>(d)->OnEndDrag(e); });
    }
  }
  engine::Object* clicked = nullptr;
  if (engine::Component* p = press.pressTarget.get()) {
    Guard("OnPointerUp", p, [&] { dynamic_cast<PressHandler*>(p)->OnPointerUp(e); });
    // OnPointerUp may have removed the target or moved things, so the reference is read again and
    // the layout rerun before the click test.
    if (press.clickEligible && press.pressTarget.get()) {
      RunLayout(engine_);
      engine::Component* now = nullptr;
      FindHandler<PressHandler>(HitAt(position), &now);
      // Handlers are compared, not graphics: pressing a button's label and releasing on its icon
      // is still a click.
      if (now == p) {
        clicked = p->object();
        Guard("OnPointerClick", p, [&] { dynamic_cast<PressHandler*>(p)->OnPointerClick(e); });
      }
    }
  }
  // The exit goes to the object hit at the press, wherever the pointer is released, so it pairs
  // with the earlier OnTouchEnter.
  if (engine::Object* hit = press.hit.get()) {
    const engine::TouchEvent touch{position, pointerId};
    for (engine::Component* c : hit->Components()) {
      if (c->enabled()) Guard("OnTouchExit", c, [&] { c->OnTouchExit(touch); });
    }
  }
  return clicked;
}

void TouchRouter::Wheel(Vec2 position, Vec2 delta) {
  engine_.MarkChanged();  // input may change anything on screen
  engine::Component* c = nullptr;
  ScrollHandler* handler = FindHandler<ScrollHandler>(Raycast(position), &c);
  if (!handler) return;
  const PointerEvent e = Event(position, nullptr, 0);
  Guard("OnScroll", c, [&] { handler->OnScroll(e, delta); });
}

// A field that is inactive or disabled takes no typing, yet focused_ keeps it, so SetFocus can
// still end its editing.
InputField* TouchRouter::focused() const {
  InputField* f = focused_.get();
  return f && f->isActiveAndEnabled() ? f : nullptr;
}

void TouchRouter::SetFocus(InputField* field) {
  InputField* old = focused_.get();
  if (old == field) return;
  // The new focus is in place before the old field hears of its loss, so code run by OnFocusLost
  // already sees it. The gain and onFocusChanged follow in that order.
  focused_ = field;
  if (old) Guard("onEndEdit", old, [&] { old->OnFocusLost(); });
  if (field) field->OnFocusGained(this);
  if (onFocusChanged) onFocusChanged(field);
}

void TouchRouter::TypeText(std::string_view utf8) {
  engine_.MarkChanged();  // input may change anything on screen
  if (InputField* f = focused()) Guard("typing", f, [&] { f->Type(utf8); });
}

void TouchRouter::Backspace() {
  engine_.MarkChanged();  // input may change anything on screen
  if (InputField* f = focused()) Guard("typing", f, [&] { f->Backspace(); });
}

void TouchRouter::Submit() {
  engine_.MarkChanged();  // input may change anything on screen
  InputField* f = focused();
  if (!f) return;
  if (f->lineType() == InputField::LineType::MultiLine) {
    Guard("typing", f, [&] { f->Type("\n"); });
  } else {
    SetFocus(nullptr);
  }
}

}  // namespace ui
