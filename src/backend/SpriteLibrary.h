#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "backend/AssetLocator.h"
#include "backend/Sprite.h"
#include "ui/Sprite.h"

namespace backend {

class PlaceholderArt;

// Loads pictures by resource path, once each. A path with no picture file, in one of the folders
// the game loads pictures from, gets a placeholder drawn at load time (a frame with the item's
// first character, a class badge, ...), so that pictures named after stored data (item, monster
// and skill names) always show something. Other missing paths give null.
//
// A picture may come with a "<file>.border" text file ("left top right bottom") for sliced drawing.
class SpriteLibrary : public ui::SpriteSource {
 public:
  struct Stats {
    std::uint64_t files_loaded = 0;
    std::uint64_t placeholders_made = 0;
    std::uint64_t missing = 0;
  };

  // `art` may be null: missing pictures then stay missing.
  SpriteLibrary(AssetLocator locator, PlaceholderArt* art);

  // The picture at a resource path ("Show_Icon/icon/show_zeph_金币"), with or without ".png".
  SpritePtr LoadSprite(std::string_view resource_path);
  // The picture called `name` in a folder or sprite sheet: the file when it exists, else the
  // placeholder for folder + name.
  SpritePtr FindSprite(std::string_view folder, std::string_view name);
  // Whether a picture file exists for the path (placeholders do not count).
  bool HasFile(std::string_view resource_path) const;

  // ui::SpriteSource. LoadAll gives every picture file directly inside a resource folder, sorted
  // by name (no placeholders: a folder listing only knows the files that exist).
  ui::SpritePtr Load(std::string_view resource_path) override { return LoadSprite(resource_path); }
  std::vector<ui::SpritePtr> LoadAll(std::string_view folder) override;
  ui::SpritePtr Find(std::string_view folder, std::string_view name) override {
    return FindSprite(folder, name);
  }

  const AssetLocator& locator() const { return locator_; }
  const Stats& stats() const { return stats_; }
  // The pictures held and the bytes of their pixels (for memory accounts).
  struct Held {
    std::size_t pictures = 0;
    std::size_t pixelBytes = 0;
  };
  Held held() const;

 private:
  SpritePtr LoadFile(const std::string& key, const std::filesystem::path& file);

  AssetLocator locator_;
  PlaceholderArt* art_;
  std::unordered_map<std::string, SpritePtr> cache_;  // by resource path without ".png"
  Stats stats_;
};

// "a/b/" + "c" and "a/b" + "c" both give "a/b/c".
std::string JoinResourcePath(std::string_view folder, std::string_view name);

}  // namespace backend
