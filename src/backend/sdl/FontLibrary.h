#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace backend {

struct FontFile {
  std::string path;
  int index = 0;  // face inside a collection (.ttc)
};

// The installed font that covers Chinese and Latin text, asked of fontconfig.
std::optional<FontFile> FindCjkFont();

// The interface font in every size and style. The file is the one given, else the
// GUAJI_FONT environment variable ("path" or "path:index"), else fontconfig's choice.
// Without any font, ok() is false and callers fall back to boxes (the game still runs).
// Each open face holds its own copy of the font's tables and a glyph cache (~400 KB with this
// CJK font), so the sizes of a style share a few faces set to the size asked for (a face set to
// a size draws exactly what one opened at that size does); the texts drawn and measured are
// cached above this, so a face changes size only on a cache miss.
// The faces read the file through one read-only mapping of it: FreeType takes a glyph's outline
// straight from memory, where through a file it seeks and reads for every glyph it loads.
class FontLibrary {
 public:
  explicit FontLibrary(const std::string& font_path = {});
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  bool ok() const { return file_.has_value(); }
  const std::string& path() const;

  // The font of a pixel size (clamped to 1..512) and style; null without a font file. Valid
  // until the next Get, which may set the same face to another size.
  TTF_Font* Get(int size, bool bold = false, bool italic = false);

  struct Metrics {
    int ascent = 0;
    int line_skip = 0;
  };
  // The vertical metrics of a size and style, kept once asked: drawing and layout ask for them
  // far more often than a face changes size. Empty without a font.
  std::optional<Metrics> MetricsOf(int size, bool bold = false, bool italic = false);

  // The faces open now (for memory accounts).
  std::size_t openFaces() const;

  // Faces kept open per style: a screen's texts come in a handful of sizes, and the ones it
  // makes new (counters, damage numbers) in fewer still.
  static constexpr std::size_t kFacesPerStyle = 3;

 private:
  struct Face {
    TTF_Font* font = nullptr;
    int size = 0;
    std::uint64_t used = 0;  // `uses_` when last handed out
  };

  // Opens the file's mapping; without one the faces read the file itself.
  void MapFile();

  std::optional<FontFile> file_;
  const void* mapped_ = nullptr;
  std::size_t mapped_size_ = 0;
  std::array<std::vector<Face>, 4> faces_;  // by style: bold | italic << 1
  std::unordered_map<int, std::optional<Metrics>> metrics_;  // by size << 2 | style
  std::uint64_t uses_ = 0;
  bool ttf_started_ = false;
};

}  // namespace backend
