#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

// Edges of a picture that keep their size when it is drawn sliced, in pixels.
struct SpriteBorder {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  bool empty() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
  friend bool operator==(const SpriteBorder&, const SpriteBorder&) = default;
};

// A picture the widgets can show. The toolkit knows its name, resource path and size; the
// backend that loads it derives from this class to keep its pixels.
class Sprite {
 public:
  Sprite(std::string name, std::string path, int width, int height, SpriteBorder border = {});
  virtual ~Sprite();
  Sprite(const Sprite&) = delete;
  Sprite& operator=(const Sprite&) = delete;

  // The file name without extension ("show_zeph_金币"): the name a folder lookup finds.
  const std::string& name() const { return name_; }
  // The resource path it came from ("Show_Icon/icon/show_zeph_金币").
  const std::string& path() const { return path_; }
  int width() const { return width_; }
  int height() const { return height_; }
  const SpriteBorder& border() const { return border_; }

 private:
  std::string name_;
  std::string path_;
  int width_;
  int height_;
  SpriteBorder border_;
};

using SpritePtr = std::shared_ptr<const Sprite>;

// Where pictures come from: the backend supplies one (see UiServices). Paths are resource paths
// without extension.
class SpriteSource {
 public:
  virtual ~SpriteSource() = default;
  // The picture at a resource path; null when there is none.
  virtual SpritePtr Load(std::string_view path) = 0;
  // Every picture directly inside a resource folder, sorted by name.
  virtual std::vector<SpritePtr> LoadAll(std::string_view folder) = 0;
  // The picture called `name` in a folder; null when there is none.
  virtual SpritePtr Find(std::string_view folder, std::string_view name) = 0;
};

// Shortcuts through the installed source; they answer null / empty when none is installed
// (tests without a backend).
class Sprites {
 public:
  static SpritePtr Load(std::string_view path);
  static std::vector<SpritePtr> LoadAll(std::string_view folder);
  static SpritePtr Find(std::string_view folder, std::string_view name);
};

}  // namespace ui
