/*
 * Resolves a resource path to one shared picture, trying the cache, then a file, then a
 * placeholder. Lookups by path and folder listings store their results in the same cache, under
 * the path without its extension, so later requests share the picture. Failures are stored too, as
 * null entries: LoadSprite takes these as final, while LoadAll tries the file again.
 */
#include "backend/SpriteLibrary.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>

#include "backend/art/PlaceholderArt.h"
#include "engine/Log.h"

namespace backend {

namespace fs = std::filesystem;

namespace {

std::string StripPng(std::string_view path) {
  if (path.ends_with(".png")) path.remove_suffix(4);
  return std::string(path);
}

std::string NameOf(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

SpriteBorder ReadBorder(const fs::path& file) {
  fs::path side = file;
  side += ".border";
  std::ifstream in(side);
  SpriteBorder b;
  if (in) in >> b.left >> b.top >> b.right >> b.bottom;
  // A missing, short or unreadable side file gives no border at all rather than a half-filled one.
  if (!in) return SpriteBorder{};
  return b;
}

}  // namespace

std::string JoinResourcePath(std::string_view folder, std::string_view name) {
  std::string out(folder);
  // An empty folder adds no slash, so the name alone stays a relative path.
  if (!out.empty() && out.back() != '/') out.push_back('/');
  out.append(name);
  return out;
}

SpriteLibrary::SpriteLibrary(AssetLocator locator, PlaceholderArt* art)
    : locator_(std::move(locator)), art_(art) {}

SpritePtr SpriteLibrary::LoadFile(const std::string& key, const fs::path& file) {
  // SDL takes file names as UTF-8, whatever the platform's own path encoding.
  const std::u8string u8 = file.u8string();
  SDL_Surface* surface = IMG_Load(reinterpret_cast<const char*>(u8.c_str()));
  if (surface == nullptr) {
    engine::Log::Errorf("picture {} could not be read: {}", key, IMG_GetError());
    return nullptr;
  }
  ++stats_.files_loaded;
  return std::make_shared<Sprite>(NameOf(key), key, surface, ReadBorder(file));
}

SpritePtr SpriteLibrary::LoadSprite(std::string_view resource_path) {
  const std::string key = StripPng(resource_path);
  // A remembered miss is returned here as null, without looking for the file again.
  if (const auto it = cache_.find(key); it != cache_.end()) return it->second;
  SpritePtr sprite;
  if (IsSafeResourcePath(key)) {
    // A file that exists but cannot be decoded leaves sprite null and so falls through to the
    // placeholder.
    if (const auto file = locator_.Find(key, {".png"})) sprite = LoadFile(key, *file);
    // A folder path (no name) is no picture, placeholder or not.
    if (!sprite && art_ != nullptr && !key.ends_with('/')) {
      if (const auto spec = PlaceholderFor(key)) {
        if (SDL_Surface* surface = art_->Draw(*spec)) {
          sprite = std::make_shared<Sprite>(NameOf(key), key, surface, PlaceholderBorder(*spec),
                                            true);
          ++stats_.placeholders_made;
        }
      }
    }
  }
  if (!sprite) {
    // Once per path: the cache remembers the miss, so the line does not repeat every frame.
    ++stats_.missing;
    if (!key.ends_with('/')) engine::Log::Warningf("picture {} is missing; it is drawn as a blank", key);
  }
  cache_.emplace(key, sprite);
  return sprite;
}

std::vector<ui::SpritePtr> SpriteLibrary::LoadAll(std::string_view folder) {
  std::vector<ui::SpritePtr> sprites;
  for (const auto& [name, file] : locator_.List(folder, ".png")) {
    const std::string key = JoinResourcePath(folder, name);
    if (const auto it = cache_.find(key); it != cache_.end() && it->second) {
      sprites.push_back(it->second);
      continue;
    }
    SpritePtr sprite = LoadFile(key, file);
    // Assigns because a null entry may already sit under the key, and emplace would leave it
    // there.
    cache_[key] = sprite;
    if (sprite) sprites.push_back(sprite);
  }
  return sprites;
}

SpritePtr SpriteLibrary::FindSprite(std::string_view folder, std::string_view name) {
  return LoadSprite(JoinResourcePath(folder, name));
}

bool SpriteLibrary::HasFile(std::string_view resource_path) const {
  return locator_.Find(StripPng(resource_path), {".png"}).has_value();
}

SpriteLibrary::Held SpriteLibrary::held() const {
  Held held;
  for (const auto& [key, sprite] : cache_) {
    if (!sprite || sprite->surface() == nullptr) continue;
    ++held.pictures;
    // pitch is the bytes in a row, padding included: a pitch of 256 and 64 rows count 16384.
    held.pixelBytes += static_cast<std::size_t>(sprite->surface()->pitch) * static_cast<std::size_t>(sprite->surface()->h);
  }
  return held;
}

}  // namespace backend
