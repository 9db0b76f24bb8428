#include "backend/headless/HeadlessRenderer.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

namespace backend {

namespace detail {

CanvasSurface::CanvasSurface() {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, Renderer::kCanvasWidth, Renderer::kCanvasHeight,
                                            32, SDL_PIXELFORMAT_ARGB8888);
  if (surface_ == nullptr) {
    throw std::runtime_error(std::string("off-screen canvas: ") + SDL_GetError());
  }
}

CanvasSurface::~CanvasSurface() { SDL_FreeSurface(surface_); }

}  // namespace detail

namespace {
SDL_Renderer* SoftwareRenderer(SDL_Surface* surface) {
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (renderer == nullptr) {
    throw std::runtime_error(std::string("software renderer: ") + SDL_GetError());
  }
  return renderer;
}
}  // namespace

HeadlessRenderer::HeadlessRenderer(FontLibrary& fonts)
    : CanvasSurface(), SdlRenderer(SoftwareRenderer(surface_), fonts) {}

HeadlessRenderer::~HeadlessRenderer() = default;

}  // namespace backend
