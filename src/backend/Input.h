#pragma once

#include <string>

#include "backend/Renderer.h"

namespace backend {

enum class InputKind {
  TouchDown,   // a finger or the left mouse button went down at (x, y)
  TouchMove,   // a pressed pointer moved
  TouchUp,     // released (also when released outside the canvas)
  Wheel,       // mouse wheel: wheel_y > 0 scrolls up; (x, y) is the pointer position
  Back,        // Escape / Android back
  Quit,        // window closed
  FocusGained,
  FocusLost,
  TextInput,   // typed text (UTF-8) for the focused input field
  Backspace,
  Submit,      // Enter
};

// One input event in canvas coordinates (720 x 1280, origin top-left). Positions outside the
// canvas (on the letterbox bars) are kept as they are, so a drag can leave and come back.
struct InputEvent {
  InputKind kind = InputKind::TouchDown;
  int pointer = 0;  // 0: mouse; fingers count from 1
  float x = 0;
  float y = 0;
  float wheel_x = 0;
  float wheel_y = 0;
  std::string text;
};

// How the canvas sits in a window: scaled to fit, aspect kept, centred between bars.
class CanvasMapping {
 public:
  CanvasMapping() = default;
  CanvasMapping(int window_width, int window_height);

  // The canvas rectangle in window coordinates.
  const ui::Rect& viewport() const { return viewport_; }
  float scale() const { return scale_; }
  // Window coordinates to canvas coordinates.
  void ToCanvas(float wx, float wy, float& cx, float& cy) const;
  bool InsideCanvas(float cx, float cy) const;

 private:
  ui::Rect viewport_{0, 0, static_cast<float>(Renderer::kCanvasWidth),
                  static_cast<float>(Renderer::kCanvasHeight)};
  float scale_ = 1.0f;
};

}  // namespace backend
