/*
 * Creates the canvas surface and a software renderer on it, turning SDL failures into exceptions
 * so that callers never receive null.
 */
#include "backend/sdl/CanvasSurface.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

#include "backend/Renderer.h"

namespace backend::detail {

CanvasSurface::CanvasSurface() {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, Renderer::kCanvasWidth, Renderer::kCanvasHeight,
                                            32, SDL_PIXELFORMAT_ARGB8888);
  if (surface_ == nullptr) {
    throw std::runtime_error(std::string("off-screen canvas: ") + SDL_GetError());
  }
}

CanvasSurface::~CanvasSurface() { SDL_FreeSurface(surface_); }

SDL_Renderer* SoftwareRenderer(SDL_Surface* surface) {
  // The renderer borrows the surface without owning it, so the surface must outlive the renderer.
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (renderer == nullptr) {
    throw std::runtime_error(std::string("software renderer: ") + SDL_GetError());
  }
  return renderer;
}

}  // namespace backend::detail
