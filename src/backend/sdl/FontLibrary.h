#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <tuple>

typedef struct _TTF_Font TTF_Font;

namespace backend {

struct FontFile {
  std::string path;
  int index = 0;  // face inside a collection (.ttc)
};

// The installed font that covers Chinese and Latin text, asked of fontconfig.
std::optional<FontFile> FindCjkFont();

// Opens the interface font once per size and style. The file is the one given, else the
// GUAJI_FONT environment variable ("path" or "path:index"), else fontconfig's choice.
// Without any font, ok() is false and callers fall back to boxes (the game still runs).
class FontLibrary {
 public:
  explicit FontLibrary(const std::string& font_path = {});
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  bool ok() const { return file_.has_value(); }
  const std::string& path() const;

  // The font of a pixel size (clamped to 1..512) and style; null without a font file.
  TTF_Font* Get(int size, bool bold = false, bool italic = false);
  // The sizes and styles opened so far (for memory accounts).
  std::size_t openFonts() const { return fonts_.size(); }

 private:
  std::optional<FontFile> file_;
  std::map<std::tuple<int, bool, bool>, TTF_Font*> fonts_;
  bool ttf_started_ = false;
};

}  // namespace backend
