/*
 * Renders strings with SDL_ttf into textures and measures their widths, keeping both so that
 * repeated text costs only a lookup. Textures sit in a list ordered by last use, and an index maps
 * each key to its list node. Hits and new entries go to the front, so the idle check at each frame
 * start and the byte budget both evict from the back. Widths go through two tables of their own.
 */
#include "backend/sdl/TextTextureCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <functional>
#include <utility>

#include "backend/sdl/FontLibrary.h"

namespace backend {

namespace {

unsigned Flags(bool bold, bool italic) { return (bold ? 1u : 0u) | (italic ? 2u : 0u); }

bool Blank(std::string_view text) {
  for (char c : text) {
    if (c != ' ') return false;
  }
  return true;
}

}  // namespace

std::size_t TextTextureCache::KeyHash::operator()(const Key& k) const {
  const std::size_t h = std::hash<std::string_view>{}(k.text);
  return h ^ (static_cast<std::size_t>(k.size) * 0x9E3779B97F4A7C15ull) ^ (k.flags << 29) ^
         (static_cast<std::size_t>(k.rgb) * 0xC2B2AE3D27D4EB4Full);
}

TextTextureCache::TextTextureCache(SDL_Renderer* renderer, FontLibrary& fonts,
                                   std::size_t byte_budget)
    : renderer_(renderer), fonts_(fonts), budget_(byte_budget) {}

TextTextureCache::~TextTextureCache() { Clear(); }

void TextTextureCache::Clear() {
  for (Node& node : lru_) {
    if (node.entry.texture != nullptr) SDL_DestroyTexture(node.entry.texture);
  }
  lru_.clear();
  index_.clear();
  widths_ = WidthTable{};
  older_widths_ = WidthTable{};
  bytes_ = 0;
}

const TextTextureCache::Entry* TextTextureCache::Get(std::string_view text, int size, bool bold,
                                                     bool italic, std::uint32_t rgb) {
  const Key probe{text, size, Flags(bold, italic), rgb};
  if (const auto it = index_.find(probe); it != index_.end()) {
    ++stats_.hits;
    it->second->drawn = frame_;
    // Splicing relinks the node without moving it, so the iterators in the index and the entry
    // pointers handed out earlier stay valid.
    lru_.splice(lru_.begin(), lru_, it->second);
    return &it->second->entry;
  }
  ++stats_.misses;
  Entry entry;
  if (TTF_Font* font = fonts_.Get(size, bold, italic); font != nullptr && !Blank(text)) {
    const std::string owned(text);
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended(font, owned.c_str(),
                               SDL_Color{static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8),
                                         static_cast<Uint8>(rgb), 255});
    if (surface != nullptr) {
      entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
      entry.width = surface->w;
      entry.height = surface->h;
      SDL_FreeSurface(surface);
      if (entry.texture != nullptr) SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    }
  }
  // A blank text is stored too, with a null texture, so asking again is a hit. A 100 by 20 pixel
  // text of 5 bytes counts as 100 * 20 * 4 + 5 = 8005 bytes.
  lru_.push_front(Node{std::string(text), size, Flags(bold, italic), rgb, entry,
                       static_cast<std::size_t>(entry.width) * entry.height * 4 + text.size(), frame_});
  Node& node = lru_.front();
  // The key has to view the node's own text, since the caller's may be gone after this call.
  index_.emplace(Key{node.text, node.size, node.flags, node.rgb}, lru_.begin());
  bytes_ += node.bytes;
  EvictToBudget();
  return &lru_.front().entry;
}

void TextTextureCache::EvictToBudget() {
  // The newest entry always stays, even when it alone is over budget.
  while (bytes_ > budget_ && lru_.size() > 1) EvictOldest();
}

// The list is in order of last use, so once the back is recent enough, everything before it is
// too. An entry last drawn in frame 10 goes when frame 311 begins.
void TextTextureCache::BeginFrame() {
  ++frame_;
  while (!lru_.empty() && frame_ - lru_.back().drawn > kIdleFrames) EvictOldest();
}

void TextTextureCache::EvictOldest() {
  Node& victim = lru_.back();
  // The key views the victim's text, so the index entry has to go before the node does.
  index_.erase(Key{victim.text, victim.size, victim.flags, victim.rgb});
  if (victim.entry.texture != nullptr) SDL_DestroyTexture(victim.entry.texture);
  bytes_ -= victim.bytes;
  lru_.pop_back();
  ++stats_.evictions;
}

int TextTextureCache::Width(std::string_view text, int size, bool bold, bool italic) {
  // Colour does not change a width, so the width keys all have colour 0.
  const Key probe{text, size, Flags(bold, italic), 0};
  if (const auto it = widths_.widths.find(probe); it != widths_.widths.end()) return it->second;
  int w = 0;
  if (const auto it = older_widths_.widths.find(probe); it != older_widths_.widths.end()) {
    // A width found in the older table is entered again below, which carries it past the next
    // swap.
    w = it->second;
  } else {
    TTF_Font* font = fonts_.Get(size, bold, italic);
    if (font == nullptr) return -1;
    int h = 0;
    if (!text.empty()) {
      const std::string owned(text);
      if (TTF_SizeUTF8(font, owned.c_str(), &w, &h) != 0) w = 0;
    }
  }
  // Texts that change every frame (counters) fill a table; the one before it keeps what the
  // screens still measure, so memory stays bounded without measuring them all again.
  if (widths_.widths.size() >= kWidthsPerTable) older_widths_ = std::exchange(widths_, WidthTable{});
  // A list keeps its strings in place even when the whole table is moved, so the views in the keys
  // stay valid.
  widths_.texts.emplace_back(text);
  widths_.widths.emplace(Key{widths_.texts.back(), size, Flags(bold, italic), 0}, w);
  return w;
}

TextCacheStats TextTextureCache::stats() const {
  TextCacheStats s = stats_;
  s.entries = lru_.size();
  s.bytes = bytes_;
  s.widths = widths_.widths.size() + older_widths_.widths.size();
  return s;
}

void TextTextureCache::ResetStats() { stats_ = TextCacheStats{}; }

}  // namespace backend
