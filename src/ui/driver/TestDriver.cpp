/*
 * Acts as a player on a live scene: it finds an object by path, runs the layout, and sends
 * pointer, wheel and text input through the TouchRouter at the object's centre, so the router
 * decides what receives it. Tap and LongPress first scroll the target into view and then compare
 * what was hit or clicked with the object asked for, while Drag and Wheel act where it already
 * lies. Toasts, dialogs and screenshots come from process-wide hooks set through DriverHooks.
 */
#include "ui/driver/TestDriver.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/Object.h"
#include "ui/InputField.h"
#include "ui/LayoutPass.h"
#include "ui/ObjectPath.h"
#include "ui/RectTransform.h"
#include "ui/ScrollRect.h"
#include "ui/Text.h"
#include "ui/TouchRouter.h"

namespace ui {

namespace {
// A function-local static is built on first use, so a hook can be set even during another file's
// static initialisation.
DriverHooks::ToastProvider& Toast() {
  static DriverHooks::ToastProvider p;
  return p;
}
DriverHooks::DialogProvider& DialogHook() {
  static DriverHooks::DialogProvider p;
  return p;
}
DriverHooks::ScreenshotHandler& Shot() {
  static DriverHooks::ScreenshotHandler h;
  return h;
}

std::string Quote(std::string_view path) { return "\"" + std::string(path) + "\""; }

// Picks the Text that stands for an object: its own, then its input field's, then the first
// enabled child that is not faded out. The last fallback ignores those two conditions, and the
// result may still be null.
Text* ShownText(engine::Object* o) {
  if (Text* t = o->GetComponent<Text>()) return t;
  // An input field shows what was typed (its placeholder only stands in for nothing).
  if (InputField* f = o->GetComponent<InputField>()) {
    if (Text* t = f->textComponent()) return t;
  }
  for (Text* t : o->GetComponentsInChildren<Text>(false)) {
    if (t->enabled() && t->crossFadeAlpha() > 0) return t;
  }
  return o->GetComponentInChildren<Text>(true);
}

// True when one object lies in the other's subtree, so a click on a button counts for its label
// and the reverse. Siblings do not count.
bool Related(engine::Object* a, engine::Object* b) {
  return a && b && (a->IsChildOf(b) || b->IsChildOf(a));
}

// One wheel notch towards the point along an axis: +1 while it lies before the view, -1 after.
float NotchToward(float point, float viewMin, float viewMax) {
  // In a view from 100 to 500, a point at 40 gives 1 and one at 500 gives -1, as the far edge
  // counts as outside.
  if (point < viewMin) return 1;
  if (point >= viewMax) return -1;
  return 0;
}
}  // namespace

// Sends wheel notches to each enabled ScrollRect above the object whose viewport contains it,
// until the object's centre shows. The object's edges may still be cut off.
void TestDriver::ScrollIntoView(engine::Object& o) {
  // Nearest scroll view first, so a list inside a scrolling page is scrolled before the page.
  for (engine::Object* up = o.parent(); up; up = up->parent()) {
    ScrollRect* scroll = up->GetComponent<ScrollRect>();
    if (!scroll || !scroll->isActiveAndEnabled()) continue;
    RectTransform* view = scroll->viewport();
    if (!view || !o.IsChildOf(view->object())) continue;
    // Bounded: clamped content stops moving at its ends, which ends the loop too.
    for (int notch = 0; notch < 1000; ++notch) {
      // The rectangles are only current after a layout, so it runs before each reading, here and
      // after the wheel.
      RunLayout(engine_);
      const Rect shown = WorldRect(view->object());
      const Vec2 centre = WorldRect(&o).center();
      if (shown.Contains(centre)) break;
      // Wheel x > 0 moves the content left, y > 0 moves it down.
      const Vec2 notches{-NotchToward(centre.x, shown.x, shown.xMax()), NotchToward(centre.y, shown.y, shown.yMax())};
      // With a view from x 0 to 400 and a centre at 450, NotchToward gives -1, negated to a wheel
      // x of 1, which brings the content left.
      router_.Wheel(shown.center(), notches);
      RunLayout(engine_);
      const Vec2 after = WorldRect(&o).center();
      if (after.x == centre.x && after.y == centre.y) break;
    }
  }
}

void DriverHooks::SetToastProvider(ToastProvider provider) { Toast() = std::move(provider); }
void DriverHooks::SetDialogProvider(DialogProvider provider) { DialogHook() = std::move(provider); }
void DriverHooks::SetScreenshotHandler(ScreenshotHandler handler) { Shot() = std::move(handler); }
const DriverHooks::ToastProvider& DriverHooks::toastProvider() { return Toast(); }
const DriverHooks::DialogProvider& DriverHooks::dialogProvider() { return DialogHook(); }
const DriverHooks::ScreenshotHandler& DriverHooks::screenshotHandler() { return Shot(); }

TestDriver::TestDriver(engine::Engine& engine, TouchRouter& router) : engine_(engine), router_(router) {}

// Outer slashes are dropped, so "/A/B/" and "A/B" name the same object. A path of slashes alone
// finds nothing.
engine::Object* TestDriver::Find(std::string_view path) const {
  while (!path.empty() && path.front() == '/') path.remove_prefix(1);
  while (!path.empty() && path.back() == '/') path.remove_suffix(1);
  if (path.empty()) return nullptr;
  return engine_.root().Find(path);
}

engine::Object& TestDriver::Require(std::string_view path) const {
  engine::Object* o = Find(path);
  if (!o) throw DriverError("no object at path " + Quote(path));
  return *o;
}

// Checks only that the object is active; one that is scrolled away or covered passes.
engine::Object& TestDriver::RequireShown(std::string_view path) const {
  engine::Object& o = Require(path);
  if (!o.activeInHierarchy()) throw DriverError("object " + Quote(path) + " is not shown");
  return o;
}

Rect TestDriver::RectOf(std::string_view path) const {
  engine::Object& o = Require(path);
  RunLayout(engine_);
  return WorldRect(&o);
}

// The raycast comes before the press, since handlers run by the press or release may change the
// scene. `reached` is left to Tap, which knows the intended object.
TestDriver::TapResult TestDriver::TapAt(Vec2 point) {
  TapResult result;
  result.hit = router_.Raycast(point);
  router_.PointerDown(point);
  result.clicked = router_.PointerUp(point);
  return result;
}

TestDriver::TapResult TestDriver::Tap(std::string_view path) {
  engine::Object& o = RequireShown(path);
  ScrollIntoView(o);
  // ScrollIntoView runs no layout when no scroll view holds the object, so the centre needs this
  // one.
  RunLayout(engine_);
  TapResult result = TapAt(WorldRect(&o).center());
  result.reached = Related(result.clicked, &o);
  return result;
}

TestDriver::TapResult TestDriver::LongPress(std::string_view path, float seconds) {
  engine::Object& o = RequireShown(path);
  ScrollIntoView(o);
  RunLayout(engine_);
  const Vec2 point = WorldRect(&o).center();
  TapResult result;
  result.hit = router_.Raycast(point);
  router_.PointerDown(point);
  StepSeconds(seconds);
  result.clicked = router_.PointerUp(point);
  // The object under the finger at the press counts too, so a hold that ends without a click can
  // still have reached its target.
  result.reached = Related(result.clicked, &o) || Related(result.hit, &o);
  return result;
}

void TestDriver::Drag(std::string_view path, Vec2 offset, int steps) {
  engine::Object& o = RequireShown(path);
  RunLayout(engine_);
  const Vec2 start = WorldRect(&o).center();
  // At least one step, which also keeps the division below from dividing by zero.
  const int n = steps < 1 ? 1 : steps;
  router_.PointerDown(start);
  for (int i = 1; i <= n; ++i) {
    // The fraction covered so far: an offset of -100 in 4 steps moves to -25, -50, -75 and -100,
    // with a frame after each move.
    const float t = static_cast<float>(i) / static_cast<float>(n);
    router_.PointerMove({start.x + offset.x * t, start.y + offset.y * t});
    StepFrames(1);
  }
  router_.PointerUp(start + offset);
}

void TestDriver::Wheel(std::string_view path, Vec2 notches) {
  engine::Object& o = RequireShown(path);
  RunLayout(engine_);
  router_.Wheel(WorldRect(&o).center(), notches);
}

void TestDriver::Type(std::string_view path, std::string_view text, bool submit) {
  engine::Object& o = RequireShown(path);
  Tap(path);
  // The tap must have moved the focus to a field related to the path; otherwise the text would go
  // to another field.
  InputField* field = router_.focused();
  if (!field || !Related(field->object(), &o)) {
    throw DriverError("tapping " + Quote(path) + " does not focus an input field there");
  }
  // As a player selecting everything and typing over it.
  field->SetText("");
  router_.TypeText(text);
  if (submit) router_.Submit();
}

void TestDriver::StepFrames(int frames) {
  if (frames > 0) engine_.Step(frames);
}

void TestDriver::StepSeconds(float seconds) {
  // Falls back to 1/30 s when the engine reports no frame time, which avoids a division by zero.
  const float frame = engine_.frameTime() > 0 ? engine_.frameTime() : 1.0f / 30.0f;
  // Rounds up to whole frames, less a small tolerance for float error: at 1/30 s, 0.6 s stays 18
  // frames instead of becoming 19, while 0.61 s (18.3) takes 19.
  const int frames = static_cast<int>(std::ceil(seconds / frame - 1e-4f));
  StepFrames(frames);
}

// Uses Require, so the text of a hidden object can be read too. An object without a Text gives an
// empty string.
std::string TestDriver::TextAt(std::string_view path) const {
  Text* t = ShownText(&Require(path));
  return t ? t->text() : std::string();
}

std::string TestDriver::VisibleTextAt(std::string_view path) const {
  Text* t = ShownText(&Require(path));
  return t ? t->visibleText() : std::string();
}

std::vector<std::string> TestDriver::Toasts() const {
  return Toast() ? Toast()() : std::vector<std::string>{};
}

std::optional<DialogInfo> TestDriver::Dialog() const {
  return DialogHook() ? DialogHook()() : std::nullopt;
}

void TestDriver::Screenshot(const std::string& pngPath) const {
  if (!Shot()) throw DriverError("screenshots need a renderer (none is registered)");
  // Brings the layout up to date before the handler captures the screen.
  RunLayout(engine_);
  if (!Shot()(pngPath)) throw DriverError("could not write the screenshot " + Quote(pngPath));
}

}  // namespace ui
