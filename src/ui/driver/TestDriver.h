#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Geometry.h"

namespace engine {
class Engine;
class Object;
}  // namespace engine

namespace ui {

class TouchRouter;

// The dialog on screen, as the framework reports it.
struct DialogInfo {
  std::string title;
  std::string content;
};

// What the driver cannot know by itself: the framework layer registers where the toasts and the
// dialog are (its own screens), the backend how to take a screenshot. Process-wide; each
// defaults to none (no toasts, no dialog, screenshots fail).
class DriverHooks {
 public:
  using ToastProvider = std::function<std::vector<std::string>()>;
  using DialogProvider = std::function<std::optional<DialogInfo>()>;
  // Draws the current frame and writes it as a PNG; false on failure.
  using ScreenshotHandler = std::function<bool(const std::string& pngPath)>;

  static void SetToastProvider(ToastProvider provider);
  static void SetDialogProvider(DialogProvider provider);
  static void SetScreenshotHandler(ScreenshotHandler handler);
  static const ToastProvider& toastProvider();
  static const DialogProvider& dialogProvider();
  static const ScreenshotHandler& screenshotHandler();
};

// A failure of a driver step: a missing object, an object not on screen, no input field.
class DriverError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Plays the game the way a player does, for tests and scripted checks. Paths name objects from
// the scene root ("MainCanvas/LoginPanels/OkButton"). Taps go through the touch router at the
// centre of the object's rectangle, so a button behind a mask or a dialog is not reached, as a
// player would not reach it. An object that a scroll view holds outside its view is first wheeled
// into view over that scroll view, as a player scrolls to a button before tapping it.
// Frames step with the engine's frame time (1/30 s unless changed).
class TestDriver {
 public:
  struct TapResult {
    engine::Object* hit = nullptr;      // the graphic the touch landed on
    engine::Object* clicked = nullptr;  // the widget that took the click, if any
    bool reached = false;               // the click went to the object tapped (or its own widget)
  };

  TestDriver(engine::Engine& engine, TouchRouter& router);

  engine::Engine& engine() const { return engine_; }
  TouchRouter& router() const { return router_; }

  // nullptr when there is no object at the path.
  engine::Object* Find(std::string_view path) const;
  // Throws DriverError("no object at path ...").
  engine::Object& Require(std::string_view path) const;
  // The object's rectangle on the canvas, after the layout ran.
  Rect RectOf(std::string_view path) const;

  // Down and up at the centre, no frame in between. Throws DriverError when the object is
  // missing or not active in the scene.
  TapResult Tap(std::string_view path);
  TapResult TapAt(Vec2 point);
  // Holds for `seconds` (frames stepped while held), then releases.
  TapResult LongPress(std::string_view path, float seconds = 0.6f);
  // Presses at the centre, moves by `offset` in `steps` moves (a frame after each), releases.
  void Drag(std::string_view path, Vec2 offset, int steps = 5);
  // Wheel notches over the object's centre (y > 0 scrolls up).
  void Wheel(std::string_view path, Vec2 notches);
  // Taps the input field at the path (focusing it), replaces its text with `text` typed
  // character by character, then presses Enter (ending the editing) when `submit`. Throws when
  // the tap does not focus an input field of that object.
  void Type(std::string_view path, std::string_view text, bool submit = true);

  void StepFrames(int frames);
  // Enough frames for `seconds` of frame time (rounded up).
  void StepSeconds(float seconds);

  // The text shown at the path: the Text on the object; for an input field the typed text;
  // else the first Text below that is shown (active, enabled, not faded out by its widget),
  // else the first Text below at all ("" when there is none).
  std::string TextAt(std::string_view path) const;
  // The same without rich-text tags.
  std::string VisibleTextAt(std::string_view path) const;

  std::vector<std::string> Toasts() const;
  std::optional<DialogInfo> Dialog() const;
  // Throws DriverError when no screenshot handler is registered or it fails.
  void Screenshot(const std::string& pngPath) const;

 private:
  engine::Object& RequireShown(std::string_view path) const;
  // Wheels every scroll view around the object, nearest first, until its centre is in view.
  void ScrollIntoView(engine::Object& o);

  engine::Engine& engine_;
  TouchRouter& router_;
};

}  // namespace ui
