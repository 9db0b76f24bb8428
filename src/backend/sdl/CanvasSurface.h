#pragma once

struct SDL_Renderer;
struct SDL_Surface;

namespace backend::detail {

// Owns the 720 x 1280 canvas in memory (ARGB8888) that the software renderer draws into; a base
// listed before SdlRenderer, so the surface is made before the renderer that draws into it and
// freed after it. It keeps its pixels between frames: only what changed is drawn again.
class CanvasSurface {
 protected:
  CanvasSurface();
  ~CanvasSurface();
  SDL_Surface* surface_ = nullptr;
};

// A software renderer drawing into `surface`; throws std::runtime_error when there is none.
SDL_Renderer* SoftwareRenderer(SDL_Surface* surface);

}  // namespace backend::detail
