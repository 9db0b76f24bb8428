#pragma once

#include <string>
#include <vector>

#include "backend/Input.h"
#include "backend/WindowOptions.h"
#include "backend/sdl/CanvasSurface.h"
#include "backend/sdl/SdlInput.h"
#include "backend/sdl/SdlRenderer.h"

struct SDL_Window;

namespace backend {

namespace detail {
// Owns the window; a base listed before SdlRenderer, so the window outlives the SDL renderer
// drawn into it.
class WindowHolder {
 protected:
  explicit WindowHolder(SDL_Window* window) : window_(window) {}
  ~WindowHolder();
  SDL_Window* window_;
};
}  // namespace detail

// A resizable window showing the portrait canvas scaled to fit, aspect kept, black bars on the
// sides. Frames are drawn in software into the canvas in memory, which keeps its pixels; only
// the boxes that changed are scaled into the window's own surface and sent to the display (no
// graphics driver: a whole-window present on every frame is what costs when the driver works
// in software). Also the source of the window's input.
class WindowRenderer : private detail::WindowHolder, private detail::CanvasSurface, public SdlRenderer {
 public:
  // Throws std::runtime_error when there is no video device or the window cannot be made.
  static std::unique_ptr<WindowRenderer> Create(FontLibrary& fonts, const WindowOptions& options);
  ~WindowRenderer() override;

  // Appends the input events waiting since the last call (keeps the canvas mapping current).
  void PollInput(std::vector<InputEvent>& out);
  // Whether the window was shown, uncovered or resized since the last call: its picture has to
  // be shown again (all of it) even when the scene did not change.
  bool TakeExposed() {
    const bool was = exposed_;
    exposed_ = false;
    return was;
  }
  const CanvasMapping& mapping() const { return input_.mapping(); }
  SDL_Window* window() const { return window_; }
  // Typed text (and the on-screen keyboard where there is one) only while a field is edited.
  void SetTextInput(bool on);

 protected:
  void Present(const std::vector<engine::PixelRect>& shown) override;

 private:
  explicit WindowRenderer(SDL_Window* window, FontLibrary& fonts);
  void UpdateWindowSize();

  SdlInputTranslator input_;
  bool exposed_ = true;
};

}  // namespace backend
