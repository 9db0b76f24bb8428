#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

#include "backend/Renderer.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace backend {

class FontLibrary;

// Rendered strings as textures, one per (text, size, bold, italic, colour). Glyphs are rendered
// in their colour, so drawing needs no colour modulation (the software renderer's modulated
// blend is several times slower than its plain one); alpha is applied when drawn. A texture no
// frame has drawn for kIdleFrames frames is dropped (the canvas keeps what it showed; a long
// session's ever new numbers do not pile up), and least recently used textures go first once the
// byte budget is spent: by default what two screens of text could hold (a screen never shows more
// text pixels than the canvas has, twice over with outlines). Widths are cached separately, since
// layout measures far more often than it draws: the widths measured since the table last filled
// and the table before it.
class TextTextureCache {
 public:
  struct Entry {
    SDL_Texture* texture = nullptr;  // null for a text with no visible pixels
    int width = 0;
    int height = 0;
  };

  static constexpr std::size_t kScreenBytes =
      static_cast<std::size_t>(Renderer::kCanvasWidth) * Renderer::kCanvasHeight * 4;
  static constexpr std::size_t kDefaultBudget = 2 * kScreenBytes;
  // Frames drawn after which a texture none of them drew is dropped: some ten seconds of the
  // busiest screens, more where fewer frames change.
  static constexpr std::uint64_t kIdleFrames = 300;
  static constexpr std::size_t kWidthsPerTable = 2048;

  TextTextureCache(SDL_Renderer* renderer, FontLibrary& fonts,
                   std::size_t byte_budget = kDefaultBudget);
  ~TextTextureCache();
  TextTextureCache(const TextTextureCache&) = delete;
  TextTextureCache& operator=(const TextTextureCache&) = delete;

  // The texture of a string in an opaque colour (0xRRGGBB); made on a miss. Null when the text
  // cannot be rendered.
  const Entry* Get(std::string_view text, int size, bool bold, bool italic, std::uint32_t rgb);
  // Advance width in pixels (-1 without a font).
  int Width(std::string_view text, int size, bool bold, bool italic);
  // Starts a frame: drops the textures that the last kIdleFrames frames did not draw.
  void BeginFrame();

  TextCacheStats stats() const;
  void ResetStats();
  void Clear();

 private:
  struct Key {
    std::string_view text;  // points into the owning node (or the caller's text for a lookup)
    int size;
    unsigned flags;
    std::uint32_t rgb;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const;
  };
  struct Node {
    std::string text;
    int size;
    unsigned flags;
    std::uint32_t rgb;
    Entry entry;
    std::size_t bytes;
    std::uint64_t drawn;  // `frame_` when last drawn
  };
  struct WidthTable {
    std::list<std::string> texts;  // the keys' texts
    std::unordered_map<Key, int, KeyHash> widths;
  };

  void EvictToBudget();
  void EvictOldest();

  SDL_Renderer* renderer_;
  FontLibrary& fonts_;
  std::size_t budget_;
  std::list<Node> lru_;  // most recent first
  std::unordered_map<Key, std::list<Node>::iterator, KeyHash> index_;
  WidthTable widths_;
  WidthTable older_widths_;
  std::size_t bytes_ = 0;
  std::uint64_t frame_ = 0;
  TextCacheStats stats_;
};

}  // namespace backend
