#include "backend/Sprite.h"

#include <SDL.h>

#include <atomic>

namespace backend {

namespace {
std::atomic<std::uint64_t> next_sprite_id{1};
}

Sprite::Sprite(std::string name, std::string path, SDL_Surface* surface, SpriteBorder border,
               bool placeholder)
    : name_(std::move(name)),
      path_(std::move(path)),
      border_(border),
      placeholder_(placeholder),
      id_(next_sprite_id.fetch_add(1)) {
  if (surface != nullptr && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    surface = converted;
  }
  surface_ = surface;
  if (surface_ != nullptr) {
    width_ = surface_->w;
    height_ = surface_->h;
  }
}

Sprite::~Sprite() {
  if (texture_ != nullptr && !texture_owner_.expired()) SDL_DestroyTexture(texture_);
  if (surface_ != nullptr) SDL_FreeSurface(surface_);
}

}  // namespace backend
