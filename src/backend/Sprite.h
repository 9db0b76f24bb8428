#pragma once

#include <cstdint>
#include <memory>
#include <string>

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace backend {

// Edges of a sprite that keep their size when it is drawn sliced (nine-patch), in pixels.
struct SpriteBorder {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  bool empty() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
  friend bool operator==(const SpriteBorder&, const SpriteBorder&) = default;
};

class SdlRenderer;

// A loaded picture: the pixels (kept so that any renderer can upload them) and, once drawn, the
// texture of the renderer that drew it last.
class Sprite {
 public:
  // Takes ownership of `surface` (converted to 32-bit RGBA with alpha if it is not already).
  Sprite(std::string name, std::string path, SDL_Surface* surface, SpriteBorder border = {},
         bool placeholder = false);
  ~Sprite();
  Sprite(const Sprite&) = delete;
  Sprite& operator=(const Sprite&) = delete;

  // The file name without extension: the name a folder lookup finds it by.
  const std::string& name() const { return name_; }
  // The resource path it was loaded from ("Show_Icon/icon/show_zeph_金币").
  const std::string& path() const { return path_; }
  int width() const { return width_; }
  int height() const { return height_; }
  const SpriteBorder& border() const { return border_; }
  // Made at run time because no picture exists for the path.
  bool placeholder() const { return placeholder_; }
  SDL_Surface* surface() const { return surface_; }
  std::uint64_t id() const { return id_; }

 private:
  friend class SdlRenderer;

  std::string name_;
  std::string path_;
  SDL_Surface* surface_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  SpriteBorder border_;
  bool placeholder_ = false;
  std::uint64_t id_ = 0;

  // Texture upload cache; `texture_owner_` expires with the renderer (which then frees the
  // texture itself).
  mutable SDL_Texture* texture_ = nullptr;
  mutable std::weak_ptr<SDL_Renderer> texture_owner_;
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace backend
