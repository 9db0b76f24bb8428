#pragma once

#include <SDL.h>

#include <unordered_map>
#include <vector>

#include "backend/Input.h"

namespace backend {

// Turns SDL events of a window into canvas input events. Mouse and fingers both become
// touches; the mouse events SDL synthesises from touches are skipped so that a tap counts once.
class SdlInputTranslator {
 public:
  // Window size in window coordinates (SDL_GetWindowSize).
  void SetWindowSize(int width, int height);
  const CanvasMapping& mapping() const { return mapping_; }

  // Appends the events that `event` stands for (often none).
  void Translate(const SDL_Event& event, std::vector<InputEvent>& out);

 private:
  InputEvent At(InputKind kind, int pointer, float wx, float wy) const;

  CanvasMapping mapping_;
  int window_width_ = Renderer::kCanvasWidth;
  int window_height_ = Renderer::kCanvasHeight;
  bool mouse_down_ = false;
  float mouse_wx_ = 0;
  float mouse_wy_ = 0;
  std::unordered_map<SDL_FingerID, int> fingers_;
  int next_finger_ = 1;
};

}  // namespace backend
