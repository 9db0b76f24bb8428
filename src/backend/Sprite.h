#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ui/Sprite.h"

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace backend {

using SpriteBorder = ui::SpriteBorder;

class SdlRenderer;

// A loaded picture: the widgets' sprite plus its pixels (kept so that any renderer can upload
// them) and, once drawn, the texture of the renderer that drew it last.
class Sprite : public ui::Sprite {
 public:
  // Takes ownership of `surface` (converted to 32-bit RGBA if it is not already).
  Sprite(std::string name, std::string path, SDL_Surface* surface, SpriteBorder border = {},
         bool placeholder = false);
  ~Sprite() override;

  // Made at run time because no picture exists for the path.
  bool placeholder() const { return placeholder_; }
  SDL_Surface* surface() const { return surface_; }
  // Unique for the life of the process (cache keys).
  std::uint64_t id() const { return id_; }

 private:
  friend class SdlRenderer;
  struct Converted {};
  Sprite(std::string name, std::string path, SDL_Surface* rgba, SpriteBorder border,
         bool placeholder, Converted);

  SDL_Surface* surface_ = nullptr;
  bool placeholder_ = false;
  std::uint64_t id_ = 0;

  // Texture upload cache; `texture_owner_` expires with the renderer (which then frees the
  // texture itself).
  mutable SDL_Texture* texture_ = nullptr;
  mutable std::weak_ptr<SDL_Renderer> texture_owner_;
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace backend
