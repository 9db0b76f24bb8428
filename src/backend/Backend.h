#pragma once

#include <memory>
#include <string>
#include <vector>

#include "backend/Audio.h"
#include "backend/Input.h"
#include "backend/Renderer.h"
#include "backend/SpriteLibrary.h"
#include "backend/WindowOptions.h"
#include "ui/UiScene.h"

namespace engine {
class Engine;
}

namespace ui {
class TouchRouter;
}

namespace backend {

class FontLibrary;
class PlaceholderArt;
class WindowRenderer;

struct BackendOptions {
  bool headless = false;  // no window: frames are drawn off screen, sound is silent
  std::string font;       // "file" or "file:index"; empty: GUAJI_FONT, then fontconfig
  WindowOptions window;
  bool sound = true;      // false: silent even with a window
};

// Everything the game needs from the platform, made in one go: the renderer (window or off
// screen), the interface font, pictures by path (with placeholders), sound and input. While it
// lives it is the widgets' text measurer and picture source (ui::UiServices), and pictures load
// through engine::Resources as ui::Sprite too. Its header needs no SDL headers.
class Backend {
 public:
  // Throws std::runtime_error when a window is asked for and none can be opened.
  explicit Backend(const BackendOptions& options = {});
  ~Backend();
  Backend(const Backend&) = delete;
  Backend& operator=(const Backend&) = delete;

  bool headless() const { return window_ == nullptr; }
  Renderer& renderer() { return *renderer_; }
  Audio& audio() { return *audio_; }
  SpriteLibrary& sprites() { return *sprites_; }
  FontLibrary& fonts() { return *fonts_; }

  // Queues an event as if it came from the device (test drivers, scripted runs).
  void Inject(const InputEvent& event);
  // The events since the last call: the window's, then the injected ones.
  std::vector<InputEvent> PollInput();
  // Polls and applies the application events to the engine: Back presses the back key, Quit
  // requests the quit, focus changes notify the components. Returns the rest (touches, wheel,
  // text) for the interface.
  std::vector<InputEvent> PumpInto(engine::Engine& engine);
  // Hands the interface events to the widgets: touches, wheel, typed text, backspace, enter.
  static void Route(const std::vector<InputEvent>& events, ui::TouchRouter& router);
  // Lets the router's input-field focus start and stop the window's text input (so a key press
  // types only while a field is being edited).
  void Attach(ui::TouchRouter& router);

  // Draws the engine's scene (every canvas) as one frame, all of it, and shows it.
  void DrawFrame(engine::Engine& engine);
  // Brings the canvas up to date when the scene was marked changed since the last frame drawn
  // (engine::Engine::MarkChanged): only the boxes of the canvas that changed are drawn again
  // (engine::DamageList), and only they are shown. When the window has to show its picture
  // again, all of it is shown. Returns whether it drew or showed anything.
  bool DrawChangedFrame(engine::Engine& engine);

  // What the frames drawn so far cost and covered.
  struct DrawStats {
    std::uint64_t frames = 0;       // frames that drew something
    std::uint64_t full = 0;         // of those, frames that drew the whole canvas
    std::uint64_t pixels = 0;       // canvas pixels drawn again
  };
  const DrawStats& drawStats() const { return draw_stats_; }
  // Makes the test driver's screenshots (ui::DriverHooks) draw the engine's scene and write it;
  // removed with the backend.
  void InstallScreenshotHook(engine::Engine& engine);

 private:
  // Draws the damaged boxes of the canvas (the whole canvas when `all`) and shows them.
  bool DrawDamage(engine::Engine& engine, bool all, bool show_all);
  // Gives freed heap memory back to the system when `interval_ms` have passed since it last did.
  void ReturnFreedMemory(std::uint64_t interval_ms);

  std::unique_ptr<FontLibrary> fonts_;
  std::unique_ptr<PlaceholderArt> art_;
  std::unique_ptr<SpriteLibrary> sprites_;
  WindowRenderer* window_ = nullptr;  // the renderer, when it is a window
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<Audio> audio_;
  std::vector<InputEvent> injected_;
  bool screenshot_hook_ = false;
  ui::DrawnScene drawn_;  // what the renderer's canvas shows
  std::uint64_t drawn_epoch_ = 0;  // the renderer's canvas epoch when drawn_ was drawn
  DrawStats draw_stats_;
  std::uint64_t trimmed_at_ = 0;  // SDL ticks of the last ReturnFreedMemory
};

}  // namespace backend
