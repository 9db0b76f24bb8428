#pragma once

#include "backend/sdl/SdlRenderer.h"

struct SDL_Surface;

namespace backend {

namespace detail {
// Owns the off-screen surface; a base listed before SdlRenderer, so the surface is made before
// the software renderer that draws into it and freed after it.
class CanvasSurface {
 protected:
  CanvasSurface();
  ~CanvasSurface();
  SDL_Surface* surface_ = nullptr;
};
}  // namespace detail

// Draws the 720 x 1280 canvas into memory with SDL's software renderer: no window, no video
// driver needed. SaveScreenshot writes the last frame as a PNG.
class HeadlessRenderer : private detail::CanvasSurface, public SdlRenderer {
 public:
  explicit HeadlessRenderer(FontLibrary& fonts);
  ~HeadlessRenderer() override;

  SDL_Surface* surface() const { return surface_; }
};

}  // namespace backend
