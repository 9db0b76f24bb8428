/*
 * Gives a picture ownership of its pixels in one RGBA format, a process-wide id, and the release
 * of both pixels and texture.
 */
#include "backend/Sprite.h"

#include <SDL.h>

#include <atomic>

namespace backend {

namespace {

std::atomic<std::uint64_t> next_sprite_id{1};

SDL_Surface* ToRgba(SDL_Surface* surface) {
  if (surface == nullptr || surface->format->format == SDL_PIXELFORMAT_RGBA32) return surface;
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  // Freed even when the conversion fails, so the surface passed in is consumed either way; a null
  // result makes a sprite of size 0 x 0.
  SDL_FreeSurface(surface);
  return converted;
}

}  // namespace

Sprite::Sprite(std::string name, std::string path, SDL_Surface* surface, SpriteBorder border,
               bool placeholder)
    : Sprite(std::move(name), std::move(path), ToRgba(surface), border, placeholder, Converted{}) {}

Sprite::Sprite(std::string name, std::string path, SDL_Surface* rgba, SpriteBorder border,
               bool placeholder, Converted)
    : ui::Sprite(std::move(name), std::move(path), rgba != nullptr ? rgba->w : 0,
                 rgba != nullptr ? rgba->h : 0, border),
      surface_(rgba),
      placeholder_(placeholder),
      id_(next_sprite_id.fetch_add(1)) {}

Sprite::~Sprite() {
  // SDL_DestroyRenderer frees its textures, so with the owner gone texture_ dangles and must not
  // be destroyed again.
  if (texture_ != nullptr && !texture_owner_.expired()) SDL_DestroyTexture(texture_);
  if (surface_ != nullptr) SDL_FreeSurface(surface_);
}

}  // namespace backend
