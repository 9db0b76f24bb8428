#include "backend/sdl/WindowRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>

#include "engine/Log.h"

namespace backend {

namespace {

std::runtime_error SdlFailure(const char* what) {
  return std::runtime_error(std::string(what) + ": " + SDL_GetError());
}

// A portrait window that fits the display with some room left for panels and title bars.
void DefaultSize(int& width, int& height) {
  width = Renderer::kCanvasWidth / 2;
  height = Renderer::kCanvasHeight / 2;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0) {
    height = std::min(Renderer::kCanvasHeight, usable.h * 9 / 10);
    width = height * Renderer::kCanvasWidth / Renderer::kCanvasHeight;
  }
}

}  // namespace

std::unique_ptr<WindowRenderer> WindowRenderer::Create(FontLibrary& fonts,
                                                       const WindowOptions& options) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) throw SdlFailure("video");
  int width = options.width;
  int height = options.height;
  if (width <= 0 || height <= 0) DefaultSize(width, height);
  SDL_Window* window =
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                       height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window == nullptr) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    throw SdlFailure("window");
  }
  SDL_SetWindowMinimumSize(window, Renderer::kCanvasWidth / 4, Renderer::kCanvasHeight / 4);
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
  if (options.vsync) flags |= SDL_RENDERER_PRESENTVSYNC;
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
  if (renderer == nullptr) {
    engine::Log::Warningf("accelerated renderer unavailable ({}); drawing in software",
                          SDL_GetError());
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  }
  if (renderer == nullptr) {
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    throw SdlFailure("renderer");
  }
  return std::unique_ptr<WindowRenderer>(new WindowRenderer(window, renderer, fonts));
}

WindowRenderer::WindowRenderer(SDL_Window* window, SDL_Renderer* renderer, FontLibrary& fonts)
    : WindowHolder(window), SdlRenderer(renderer, fonts) {
  canvas_texture_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                      SDL_TEXTUREACCESS_TARGET, kCanvasWidth, kCanvasHeight);
  if (canvas_texture_ == nullptr) throw SdlFailure("canvas texture");
  SetCanvasTexture(canvas_texture_);
  UpdateWindowSize();
  SDL_StartTextInput();
}

WindowRenderer::~WindowRenderer() {
  SDL_StopTextInput();
  if (canvas_texture_ != nullptr) SDL_DestroyTexture(canvas_texture_);
}

namespace detail {
WindowHolder::~WindowHolder() {
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}
}  // namespace detail

void WindowRenderer::UpdateWindowSize() {
  int w = 0;
  int h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  input_.SetWindowSize(w, h);
}

void WindowRenderer::SetTextInput(bool on) {
  if (on) {
    SDL_StartTextInput();
  } else {
    SDL_StopTextInput();
  }
}

void WindowRenderer::Present() {
  SDL_Renderer* r = sdl();
  SDL_SetRenderTarget(r, nullptr);
  SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
  SDL_RenderClear(r);
  int out_w = 0;
  int out_h = 0;
  SDL_GetRendererOutputSize(r, &out_w, &out_h);
  const ui::Rect view = CanvasMapping(out_w, out_h).viewport();
  const SDL_FRect dst{view.x, view.y, view.w, view.h};
  SDL_RenderCopyF(r, canvas_texture_, nullptr, &dst);
  SDL_RenderPresent(r);
}

void WindowRenderer::PollInput(std::vector<InputEvent>& out) {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
      UpdateWindowSize();
    }
    if (event.type == SDL_WINDOWEVENT) exposed_ = true;
    input_.Translate(event, out);
  }
}

}  // namespace backend
