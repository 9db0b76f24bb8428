#pragma once

#include <functional>
#include <optional>
#include <map>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "ui/Geometry.h"
#include "ui/PointerEvents.h"

namespace engine {
class Engine;
}

namespace ui {

class InputField;

// Turns pointer input (canvas pixels) into widget events, the way a player's finger works:
//
// - A touch goes to the topmost hittable graphic under it: canvases in reverse drawing order,
//   inside a canvas the last drawn first. A graphic is hittable when it is active, enabled, a
//   raycast target (Image and RawImage by default, Text not) and inside the clip of the masks
//   above it. So a full-size image with raycastTarget (the mask behind a pop-up) stops every
//   touch to what lies behind it, whether or not it does anything with it.
// - From the graphic hit, the event goes up the tree to the nearest PressHandler (Button,
//   Toggle, ...): OnPointerDown at once, OnPointerUp at release, and OnPointerClick when the
//   release hits the same handler again. A widget that is not interactable takes the events and
//   ignores them, so it blocks as well.
// - Drags go to the nearest DragHandler above the graphic pressed (a scroll view), once the
//   pointer has moved dragThreshold pixels; the press then ends without a click.
// - The wheel goes to the nearest ScrollHandler above the graphic under the pointer.
// - The object hit gets OnTouchEnter at the press and OnTouchExit at the release.
// - A tap on an input field focuses it; typed text goes to the focused field; a press anywhere
//   else ends the editing (onEndEdit).
// Exceptions thrown by widget listeners are logged and do not escape.
class TouchRouter {
 public:
  explicit TouchRouter(engine::Engine& engine);
  ~TouchRouter();
  TouchRouter(const TouchRouter&) = delete;
  TouchRouter& operator=(const TouchRouter&) = delete;

  float dragThreshold = 10.0f;

  void PointerDown(Vec2 position, int pointerId = 0);
  void PointerMove(Vec2 position, int pointerId = 0);
  // The object of the handler that got a click from this release, or nullptr.
  engine::Object* PointerUp(Vec2 position, int pointerId = 0);
  void Wheel(Vec2 position, Vec2 delta);

  // The object whose graphic a touch at `position` hits, or nullptr (runs the layout first).
  engine::Object* Raycast(Vec2 position);
  // Every object hit there, topmost first.
  std::vector<engine::Object*> RaycastAll(Vec2 position);
  // The object that would take a press there: the nearest press handler above the hit graphic.
  engine::Object* PressTargetAt(Vec2 position);

  // ---- text entry
  InputField* focused() const;
  // Ends the editing of the focused field (its onEndEdit) and focuses `field` (nullptr: none).
  void SetFocus(InputField* field);
  void TypeText(std::string_view utf8);
  void Backspace();
  // Enter: a new line in a multi-line field, else the end of the editing.
  void Submit();
  // Told whenever the focus changes (the backend starts and stops its text input with it).
  std::function<void(InputField*)> onFocusChanged;

  // Presses that have not been released.
  int activePointers() const { return static_cast<int>(presses_.size()); }

  // Where the latest press landed, in canvas coordinates: the rectangle of the control that took
  // it, or a small square around the point when no control did. Messages that pop up after a tap
  // keep clear of it, so the player still sees what they tapped. Empty before the first press.
  static std::optional<Rect> LastPressedRect();
  static void ForgetLastPress();

 private:
  struct Press {
    Vec2 start;
    Vec2 last;
    engine::Ref<engine::Object> hit;
    engine::Ref<engine::Component> pressTarget;
    engine::Ref<engine::Component> dragTarget;
    bool dragging = false;
    bool clickEligible = true;
  };

  engine::Object* HitAt(Vec2 position);
  PointerEvent Event(Vec2 position, const Press* press, int pointerId);
  template <class F>
  void Guard(const char* what, engine::Component* c, F&& f);

  engine::Engine& engine_;
  std::map<int, Press> presses_;
  engine::Ref<InputField> focused_;
};

// The nearest component of type T (an interface such as PressHandler) on `object` or above it,
// active and enabled; nullptr when there is none.
template <class T>
T* FindHandler(engine::Object* object, engine::Component** component = nullptr) {
  for (engine::Object* o = object; o; o = o->parent()) {
    for (engine::Component* c : o->Components()) {
      if (!c->enabled()) continue;
      if (T* t = dynamic_cast<T*>(c)) {
        if (component) *component = c;
        return t;
      }
    }
  }
  return nullptr;
}

}  // namespace ui
