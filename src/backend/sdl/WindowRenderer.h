#pragma once

#include <string>
#include <vector>

#include "backend/Input.h"
#include "backend/WindowOptions.h"
#include "backend/sdl/SdlInput.h"
#include "backend/sdl/SdlRenderer.h"

struct SDL_Window;
struct SDL_Texture;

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
// sides. The frame is drawn into a canvas texture and copied into the letterboxed viewport at
// EndFrame. Also the source of the window's input.
class WindowRenderer : private detail::WindowHolder, public SdlRenderer {
 public:
  // Throws std::runtime_error when there is no video device or the window cannot be made.
  static std::unique_ptr<WindowRenderer> Create(FontLibrary& fonts, const WindowOptions& options);
  ~WindowRenderer() override;

  // Appends the input events waiting since the last call (keeps the canvas mapping current).
  void PollInput(std::vector<InputEvent>& out);
  // Whether the window was shown, uncovered or resized since the last call: its picture has to
  // be shown again even when the scene did not change.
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
  void Present() override;

 private:
  WindowRenderer(SDL_Window* window, SDL_Renderer* renderer, FontLibrary& fonts);
  void UpdateWindowSize();

  SDL_Texture* canvas_texture_ = nullptr;
  SdlInputTranslator input_;
  bool exposed_ = true;
};

}  // namespace backend
