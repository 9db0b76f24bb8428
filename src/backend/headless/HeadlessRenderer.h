#pragma once

#include "backend/sdl/CanvasSurface.h"
#include "backend/sdl/SdlRenderer.h"

namespace backend {

// Draws the 720 x 1280 canvas into memory with SDL's software renderer: no window, no video
// driver needed. SaveScreenshot writes the last frame as a PNG.
class HeadlessRenderer : private detail::CanvasSurface, public SdlRenderer {
 public:
  explicit HeadlessRenderer(FontLibrary& fonts);
  ~HeadlessRenderer() override;

  SDL_Surface* surface() const { return surface_; }
};

}  // namespace backend
