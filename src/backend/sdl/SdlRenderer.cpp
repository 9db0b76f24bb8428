/*
 * Draws fills, sprites and text runs in canvas coordinates through an SDL renderer, with quicker
 * routes for software rendering: translucent fills blended straight into the canvas surface and
 * resized sprites taken from a cache of scaled textures. Drawing happens between a pair of calls.
 * BeginFrame clears the canvas and EndFrame presents all of it, while BeginUpdate keeps the
 * picture and EndUpdate presents just the given rectangles. Both pairs start and end with an empty
 * clip stack, so no clip leaks from one frame to the next. Text goes through the text cache, with
 * boxes and estimated widths when there is no font.
 */
#include "backend/sdl/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "backend/FillGeometry.h"
#include "engine/Log.h"
#include "ui/text/Utf8.h"

namespace backend {

namespace {

SDL_FRect ToSdl(const ui::Rect& r) { return SDL_FRect{r.x, r.y, r.w, r.h}; }

SDL_Color ToSdl(const ui::Color& c) { return SDL_Color{c.R8(), c.G8(), c.B8(), c.A8()}; }

// Width of a text without a font: half an em for ASCII, a full em otherwise.
float FallbackWidth(std::string_view text, int size) {
  float width = 0;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const char32_t c = ui::DecodeUtf8At(text, pos);
    // At size 20, two ASCII letters and one Chinese character give 10 + 10 + 20 = 40. DrawRuns
    // steps its boxes by the same rule, so the two must change together.
    width += c < 0x80 ? size * 0.5f : static_cast<float>(size);
  }
  return width;
}

// 32 MiB of scaled textures: at four bytes a pixel, eight pictures of 1024 by 1024.
constexpr std::size_t kScaledBudget = 32u << 20;

}  // namespace

// Takes over the renderer, which is destroyed with the last shared pointer to it. The font library
// is only referred to and must outlive this object. The canvas may be null, and BlendFill then
// declines every fill.
SdlRenderer::SdlRenderer(SDL_Renderer* renderer, FontLibrary& fonts, SDL_Surface* canvas)
    : renderer_(renderer, SDL_DestroyRenderer), fonts_(fonts), text_cache_(renderer, fonts), canvas_(canvas) {
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) == 0) {
    software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  }
}

// The scaled textures go first, while the renderer they belong to still exists.
SdlRenderer::~SdlRenderer() { ClearScaled(); }

// Width and height are shifted by different amounts so that 100 by 200 and 200 by 100 hash
// differently.
std::size_t SdlRenderer::ScaledKeyHash::operator()(const ScaledKey& k) const {
  return static_cast<std::size_t>(k.sprite * 0x9E3779B97F4A7C15ull) ^
         (static_cast<std::size_t>(k.w) << 1) ^ (static_cast<std::size_t>(k.h) << 17) ^
         (k.sliced ? 0x5555u : 0u);
}

// The list holds the textures and the index holds iterators into the list, so the two are emptied
// together.
void SdlRenderer::ClearScaled() {
  for (Scaled& s : scaled_) SDL_DestroyTexture(s.texture);
  scaled_.clear();
  scaled_index_.clear();
  scaled_bytes_ = 0;
}

// The list must not be empty. The index entry goes before the list node, because the key is read
// from that node.
void SdlRenderer::DropOldestScaled() {
  Scaled& victim = scaled_.back();
  scaled_index_.erase(victim.key);
  SDL_DestroyTexture(victim.texture);
  scaled_bytes_ -= victim.bytes;
  scaled_.pop_back();
}

void SdlRenderer::StartFrame() {
  // The list runs from the latest drawn texture to the one longest unused, so the clean-up looks
  // at the back and stops at the first texture still recent enough.
  ++frame_;
  while (!scaled_.empty() && frame_ - scaled_.back().drawn > TextTextureCache::kIdleFrames) DropOldestScaled();
  text_cache_.BeginFrame();
}

// Gives the sprite's picture at exactly w by h pixels, from the cache or newly made. Null means no
// pixels, a side outside 1..4096 or an SDL failure, and DrawSprite then lets the renderer do the
// scaling. The cache owns the texture and a later call may drop it, so callers use it at once and
// don't keep it.
SDL_Texture* SdlRenderer::ScaledTexture(const Sprite& sprite, int w, int h, bool sliced) {
  const ScaledKey key{sprite.id(), w, h, sliced};
  if (const auto it = scaled_index_.find(key); it != scaled_index_.end()) {
    it->second->drawn = frame_;
    // Splicing moves the node to the front without invalidating iterators, so the index needs no
    // update.
    scaled_.splice(scaled_.begin(), scaled_, it->second);
    return it->second->texture;
  }
  if (sprite.surface() == nullptr || w <= 0 || h <= 0 || w > 4096 || h > 4096) return nullptr;
  // In the canvas's own pixel format the blend needs no conversion per pixel.
  SDL_Surface* src = SDL_ConvertSurfaceFormat(sprite.surface(), SDL_PIXELFORMAT_ARGB8888, 0);
  if (src == nullptr) return nullptr;
  // Scaled straight into the texture's own pixels (a software texture is a surface): no second
  // picture of that size to allocate, fill and copy, which for a screen's backdrop is megabytes.
  SDL_Texture* texture =
      SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
  void* pixels = nullptr;
  int pitch = 0;
  if (texture != nullptr && SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) {
    SDL_DestroyTexture(texture);
    texture = nullptr;
  }
  SDL_Surface* dst = texture == nullptr ? nullptr
                                        : SDL_CreateRGBSurfaceWithFormatFrom(pixels, w, h, 32, pitch,
                                                                             SDL_PIXELFORMAT_ARGB8888);
  // Covers a failed create, lock or wrap alike. A texture that isn't null here is a locked one,
  // since a failed lock has already reset it to null.
  if (dst == nullptr) {
    if (texture != nullptr) {
      SDL_UnlockTexture(texture);
      SDL_DestroyTexture(texture);
    }
    SDL_FreeSurface(src);
    return nullptr;
  }
  // Pieces that write every pixel need no clear first (one pass less over a backdrop's
  // megabytes); a piece left out (a border wider than its picture) leaves its place clear.
  bool covered = true;
  std::vector<std::pair<SDL_Rect, SDL_Rect>> pieces;
  auto piece = [&](const SDL_Rect& from, const SDL_Rect& to) {
    // An empty target has no pixels to miss, so it leaves `covered` alone; an empty source with a
    // real target leaves a hole.
    if (to.w <= 0 || to.h <= 0) return;
    if (from.w <= 0 || from.h <= 0) {
      covered = false;
      return;
    }
    pieces.emplace_back(from, to);
  };
  if (!sliced) {
    piece(SDL_Rect{0, 0, src->w, src->h}, SDL_Rect{0, 0, w, h});
  } else {
    const SpriteBorder& b = sprite.border();
    // Borders shrink together when the target is narrower than both: with 20 + 20 on a width of 30
    // the factor is 0.75 and each takes 15, leaving no middle. The lower bound of 1 avoids a
    // division by zero when one direction has no borders.
    const float fx = std::min(1.0f, static_cast<float>(w) / std::max(1, b.left + b.right));
    const float fy = std::min(1.0f, static_cast<float>(h) / std::max(1, b.top + b.bottom));
    const int sx[4] = {0, b.left, src->w - b.right, src->w};
    const int sy[4] = {0, b.top, src->h - b.bottom, src->h};
    // Borders of 20 on a width of 100 put the cuts at 0, 20, 80 and 100. Pieces are measured
    // between neighbouring cuts, so rounding leaves neither gap nor overlap.
    const int dx[4] = {0, static_cast<int>(std::lround(b.left * fx)),
                       w - static_cast<int>(std::lround(b.right * fx)), w};
    const int dy[4] = {0, static_cast<int>(std::lround(b.top * fy)),
                       h - static_cast<int>(std::lround(b.bottom * fy)), h};
    for (int row = 0; row < 3; ++row) {
      for (int col = 0; col < 3; ++col) {
        piece(SDL_Rect{sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]},
              SDL_Rect{dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]});
      }
    }
  }
  // The memory of a locked streaming texture holds no defined picture, so a hole has to be made
  // transparent here.
  if (!covered) SDL_FillRect(dst, nullptr, 0);
  for (auto& [from, to] : pieces) {
    if (from.w == to.w && from.h == to.h) {
      // Pieces that keep their size, such as unshrunk corners, are copied pixel for pixel. Without
      // blending, their alpha arrives unchanged instead of being mixed with what the target held.
      SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_NONE);
      SDL_BlitSurface(src, &from, dst, &to);
    } else {
      // The linear stretch needs two 32-bit surfaces of the same format, which the conversion of
      // the source has ensured.
      SDL_SoftStretchLinear(src, &from, dst, &to);
    }
  }
  // This frees only the wrapper, as the pixels belong to the texture. The unlock then hands the
  // written pixels to the renderer, so it must follow the last write.
  SDL_FreeSurface(dst);
  SDL_FreeSurface(src);
  SDL_UnlockTexture(texture);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  const std::size_t bytes = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
  scaled_.push_front(Scaled{key, texture, bytes, frame_});
  scaled_index_.emplace(key, scaled_.begin());
  // The new texture sits at the front and is about to be returned, so the loop spares the last one
  // left even if it exceeds the budget alone: 4096 by 4096 takes 64 MiB.
  scaled_bytes_ += bytes;
  while (scaled_bytes_ > kScaledBudget && scaled_.size() > 1) DropOldestScaled();
  return texture;
}

void SdlRenderer::BeginFrame(const ui::Color& clear) {
  SDL_Renderer* r = renderer_.get();
  // The epoch moves on with a full clear; BeginUpdate leaves it as it is, because the earlier
  // picture stays.
  ++canvas_epoch_;
  StartFrame();
  clips_.clear();
  SDL_RenderSetClipRect(r, nullptr);
  SDL_SetRenderDrawColor(r, clear.R8(), clear.G8(), clear.B8(), clear.A8());
  SDL_RenderClear(r);
}

void SdlRenderer::EndFrame() {
  clips_.clear();
  SDL_RenderSetClipRect(renderer_.get(), nullptr);
  // SDL queues draw calls, so they are carried out before the canvas is presented.
  SDL_RenderFlush(renderer_.get());
  Present({engine::PixelRect{0, 0, kCanvasWidth, kCanvasHeight}});
}

// Nothing is cleared: callers draw over what the canvas already shows. The caches still count this
// as a frame.
void SdlRenderer::BeginUpdate() {
  StartFrame();
  clips_.clear();
  SDL_RenderSetClipRect(renderer_.get(), nullptr);
}

void SdlRenderer::EndUpdate(const std::vector<engine::PixelRect>& shown) {
  clips_.clear();
  SDL_RenderSetClipRect(renderer_.get(), nullptr);
  SDL_RenderFlush(renderer_.get());
  Present(shown);
}

// Needs at least one clip on the stack. Edges are rounded outwards so that partly covered pixels
// stay visible: 10.4 to 20.2 becomes 10 to 21, a width of 11.
SDL_Rect SdlRenderer::ClipPixels() const {
  const ui::Rect& c = clips_.back();
  const int x0 = static_cast<int>(std::floor(c.x));
  const int y0 = static_cast<int>(std::floor(c.y));
  const int x1 = static_cast<int>(std::ceil(c.xMax()));
  const int y1 = static_cast<int>(std::ceil(c.yMax()));
  return SDL_Rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

void SdlRenderer::ApplyClip() {
  if (clips_.empty()) {
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
    return;
  }
  const SDL_Rect rect = ClipPixels();
  SDL_RenderSetClipRect(renderer_.get(), &rect);
}

// Blends a translucent fill straight into the canvas's memory. False means it can't and the caller
// must draw the fill; true means the fill is dealt with, also when nothing of it lies inside the
// canvas and the clip.
bool SdlRenderer::BlendFill(const ui::Rect& rect, const ui::Color& color) {
  if (canvas_ == nullptr || canvas_->format->format != SDL_PIXELFORMAT_ARGB8888) return false;
  // The rectangle in whole pixels as the software renderer takes it (cut towards zero, at
  // least one pixel), inside the clip and the canvas.
  SDL_Rect box{static_cast<int>(rect.x), static_cast<int>(rect.y), std::max(static_cast<int>(rect.w), 1),
               std::max(static_cast<int>(rect.h), 1)};
  const SDL_Rect whole{0, 0, canvas_->w, canvas_->h};
  if (!SDL_IntersectRect(&box, &whole, &box)) return true;
  if (!clips_.empty()) {
    const SDL_Rect clip = ClipPixels();
    if (!SDL_IntersectRect(&box, &clip, &box)) return true;
  }
  // What the renderer still holds is drawn first, in its order.
  SDL_RenderFlush(renderer_.get());
  // The renderer's blend: the colour premultiplied by its alpha, plus each byte of the canvas
  // times the alpha left, both divided by 255 and cut.
  const unsigned a = color.A8();
  const unsigned inva = 255 - a;
  // White at alpha 128 gives 128 here and leaves 127 for the canvas: a canvas byte of 100 becomes
  // 127 * 100 / 255 = 49, and the sum is 177.
  const std::uint32_t r = color.R8() * a / 255;
  const std::uint32_t g = color.G8() * a / 255;
  const std::uint32_t b = color.B8() * a / 255;
  // The products for all 256 byte values are worked out once, so a pixel costs four lookups and no
  // division. An entry is at most 255 - a and a premultiplied channel at most a, so a sum stays
  // within 255 and can't carry into the next byte.
  std::array<std::uint8_t, 256> left{};
  for (unsigned v = 0; v < 256; ++v) left[v] = static_cast<std::uint8_t>(inva * v / 255);
  for (int y = box.y; y < box.y + box.h; ++y) {
    // The pitch counts bytes, so the row is found with a byte pointer before box.x is added in
    // pixels.
    auto* p = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(canvas_->pixels) + y * canvas_->pitch) + box.x;
    for (int x = 0; x < box.w; ++x) {
      const std::uint32_t d = p[x];
      p[x] = (static_cast<std::uint32_t>(left[d >> 24] + a) << 24) | ((left[(d >> 16) & 0xFF] + r) << 16) |
             ((left[(d >> 8) & 0xFF] + g) << 8) | (left[d & 0xFF] + b);
    }
  }
  return true;
}

// An empty stack means no clip at all, not an empty one.
bool SdlRenderer::ClippedOut() const { return !clips_.empty() && clips_.back().empty(); }

void SdlRenderer::PushClip(const ui::Rect& rect) {
  // A clip is cut to its parent when pushed, so the top entry alone is the whole clip and a pop
  // brings the parent back.
  clips_.push_back(clips_.empty() ? rect : ui::Intersect(clips_.back(), rect));
  ApplyClip();
}

void SdlRenderer::PopClip() {
  if (!clips_.empty()) clips_.pop_back();
  ApplyClip();
}

void SdlRenderer::FillRect(const ui::Rect& rect, const ui::Color& color) {
  if (ClippedOut() || rect.empty() || color.a <= 0) return;
  // An opaque colour blends to itself: written straight, it costs a copy, not a blend, per pixel.
  const bool opaque = color.A8() == 255;
  if (!opaque && color.A8() > 0 && BlendFill(rect, color)) return;
  SDL_SetRenderDrawColor(renderer_.get(), color.R8(), color.G8(), color.B8(), color.A8());
  const SDL_FRect r = ToSdl(rect);
  if (opaque) SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_NONE);
  SDL_RenderFillRectF(renderer_.get(), &r);
  // The constructor's blend mode is put back because later fills don't set it themselves.
  if (opaque) SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
}

void SdlRenderer::DrawRect(const ui::Rect& rect, const ui::Color& color, float thickness) {
  // The bars never pass half the shorter side, unless the minimum of 1 applies: thickness 3 on 10
  // by 4 becomes 2. The side bars leave out the corners, which a translucent colour would
  // otherwise darken twice.
  const float t = std::max(1.0f, std::min(thickness, std::min(rect.w, rect.h) * 0.5f));
  FillRect(ui::Rect{rect.x, rect.y, rect.w, t}, color);
  FillRect(ui::Rect{rect.x, rect.yMax() - t, rect.w, t}, color);
  FillRect(ui::Rect{rect.x, rect.y + t, t, rect.h - 2 * t}, color);
  FillRect(ui::Rect{rect.xMax() - t, rect.y + t, t, rect.h - 2 * t}, color);
}

// A sprite carries one texture, tied to the renderer that made it through a weak pointer. It is
// used again while that renderer is this one and rebuilt from the sprite's surface otherwise.
SDL_Texture* SdlRenderer::TextureOf(const Sprite& sprite) {
  const auto owner = sprite.texture_owner_.lock();
  if (sprite.texture_ != nullptr && owner == renderer_) return sprite.texture_;
  // Destroying a renderer destroys its textures, so the old texture is freed here only if its
  // owner still lives; otherwise the pointer is simply forgotten.
  if (sprite.texture_ != nullptr && owner) SDL_DestroyTexture(sprite.texture_);
  sprite.texture_ = nullptr;
  if (sprite.surface() == nullptr) return nullptr;
  sprite.texture_ = SDL_CreateTextureFromSurface(renderer_.get(), sprite.surface());
  if (sprite.texture_ == nullptr) {
    engine::Log::Errorf("texture of {} failed: {}", sprite.path(), SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(sprite.texture_, SDL_BLENDMODE_BLEND);
  sprite.texture_owner_ = renderer_;
  return sprite.texture_;
}

// Shrinks or enlarges the picture to fit the rectangle and centres it: 200 by 100 in a square of
// 100 is scaled by 0.5 to 100 by 50, set 25 down. Sliced and tiled pictures keep the whole
// rectangle.
ui::Rect SdlRenderer::Fitted(const Sprite& sprite, const ui::Rect& rect,
                             const ui::SpriteStyle& style) const {
  const bool fits = style.type == ui::ImageType::Simple || style.type == ui::ImageType::Filled;
  if (!style.preserveAspect || !fits || sprite.width() <= 0 || sprite.height() <= 0) return rect;
  const float scale = std::min(rect.w / static_cast<float>(sprite.width()),
                               rect.h / static_cast<float>(sprite.height()));
  ui::Rect out;
  out.w = static_cast<float>(sprite.width()) * scale;
  out.h = static_cast<float>(sprite.height()) * scale;
  out.x = rect.x + (rect.w - out.w) * 0.5f;
  out.y = rect.y + (rect.h - out.h) * 0.5f;
  return out;
}

void SdlRenderer::DrawSprite(const ui::Sprite& picture, const ui::Rect& area,
                             const ui::SpriteStyle& style) {
  // Only pictures this backend loaded carry pixels.
  const auto* sprite = dynamic_cast<const Sprite*>(&picture);
  if (sprite == nullptr || area.empty() || style.tint.a <= 0 || ClippedOut()) return;
  const ui::Rect rect = Fitted(*sprite, area, style);
  const bool filled = style.type == ui::ImageType::Filled;
  const bool sliced = (style.type == ui::ImageType::Sliced || style.type == ui::ImageType::Tiled) &&
                      !sprite->border().empty();
  if (software_ && !filled) {
    // Edges are rounded, not the size, so that pictures sharing an edge meet without a gap: x 10.4
    // and width 20.2 end at 30.6, giving 10 to 31 and a width of 21.
    const int x0 = static_cast<int>(std::lround(rect.x));
    const int y0 = static_cast<int>(std::lround(rect.y));
    const int w = static_cast<int>(std::lround(rect.xMax())) - x0;
    const int h = static_cast<int>(std::lround(rect.yMax())) - y0;
    // A picture already at its own size needs no scaled copy and is drawn from the plain texture.
    const bool exact = !sliced && w == sprite->width() && h == sprite->height();
    if (!exact) {
      if (SDL_Texture* scaled = ScaledTexture(*sprite, w, h, sliced)) {
        // Modulation stays with the texture, and one cached texture serves draws of different
        // tints, so it is set before every copy.
        SDL_SetTextureColorMod(scaled, style.tint.R8(), style.tint.G8(), style.tint.B8());
        SDL_SetTextureAlphaMod(scaled, style.tint.A8());
        const SDL_Rect dst{x0, y0, w, h};
        SDL_RenderCopy(renderer_.get(), scaled, nullptr, &dst);
        return;
      }
    }
  }
  SDL_Texture* texture = TextureOf(*sprite);
  if (texture == nullptr) return;
  SDL_SetTextureColorMod(texture, style.tint.R8(), style.tint.G8(), style.tint.B8());
  SDL_SetTextureAlphaMod(texture, style.tint.A8());
  if (filled) {
    DrawFilled(texture, rect, style);
  } else if (sliced) {
    DrawSliced(texture, *sprite, rect);
  } else {
    const SDL_FRect d = ToSdl(rect);
    SDL_RenderCopyF(renderer_.get(), texture, nullptr, &d);
  }
}

// Cuts the picture into nine pieces along its borders. Corners keep their size unless the borders
// must shrink, edges stretch in one direction and the middle in both. It serves renderers other
// than the software one, and the software one when no scaled texture could be made.
void SdlRenderer::DrawSliced(SDL_Texture* texture, const Sprite& sprite, const ui::Rect& rect) {
  const SpriteBorder& b = sprite.border();
  const float sw = static_cast<float>(sprite.width());
  const float sh = static_cast<float>(sprite.height());
  // Borders shrink together when the rectangle is smaller than they are.
  const float fx = std::min(1.0f, rect.w / std::max(1.0f, static_cast<float>(b.left + b.right)));
  const float fy = std::min(1.0f, rect.h / std::max(1.0f, static_cast<float>(b.top + b.bottom)));
  const float src_x[4] = {0, static_cast<float>(b.left), sw - static_cast<float>(b.right), sw};
  const float src_y[4] = {0, static_cast<float>(b.top), sh - static_cast<float>(b.bottom), sh};
  // With borders of 10 and a rectangle 100 wide starting at 50, the cuts fall at 50, 60, 140 and
  // 150.
  const float dst_x[4] = {rect.x, rect.x + b.left * fx, rect.xMax() - b.right * fx, rect.xMax()};
  const float dst_y[4] = {rect.y, rect.y + b.top * fy, rect.yMax() - b.bottom * fy, rect.yMax()};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      const SDL_Rect src{static_cast<int>(src_x[col]), static_cast<int>(src_y[row]),
                         static_cast<int>(src_x[col + 1] - src_x[col]),
                         static_cast<int>(src_y[row + 1] - src_y[row])};
      const SDL_FRect dst{dst_x[col], dst_y[row], dst_x[col + 1] - dst_x[col],
                          dst_y[row + 1] - dst_y[row]};
      if (src.w <= 0 || src.h <= 0 || dst.w <= 0 || dst.h <= 0) continue;
      SDL_RenderCopyF(renderer_.get(), texture, &src, &dst);
    }
  }
}

void SdlRenderer::DrawFilled(SDL_Texture* texture, const ui::Rect& rect,
                             const ui::SpriteStyle& style) {
  const std::vector<Point> fan =
      FillPolygon(style.fillMethod, style.fillAmount, style.fillOrigin, style.fillClockwise);
  // The polygon's points are fractions of the picture; fewer than three enclose no area, so
  // nothing is drawn.
  if (fan.size() < 3) return;
  int tw = 0;
  int th = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
  const bool straight = style.fillMethod == ui::FillMethod::Horizontal ||
                        style.fillMethod == ui::FillMethod::Vertical || style.fillAmount >= 1.0f;
  if (straight) {
    // Straight fills are one axis-aligned piece of the picture.
    const Point& a = fan[0];
    // Points 0 and 2 are opposite corners. From (0, 0) to (0.25, 1) on a texture of 200 by 40, the
    // source is 50 by 40 and the target the left quarter of the rectangle.
    const Point& c = fan[2];
    const SDL_Rect src{static_cast<int>(std::lround(a.x * tw)), static_cast<int>(std::lround(a.y * th)),
                       static_cast<int>(std::lround((c.x - a.x) * tw)),
                       static_cast<int>(std::lround((c.y - a.y) * th))};
    const SDL_FRect dst{rect.x + a.x * rect.w, rect.y + a.y * rect.h, (c.x - a.x) * rect.w,
                        (c.y - a.y) * rect.h};
    if (src.w > 0 && src.h > 0) SDL_RenderCopyF(renderer_.get(), texture, &src, &dst);
    return;
  }
  // Geometry takes its colour from the vertices, not from the texture's modulation.
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  const SDL_Color color = ToSdl(style.tint);
  std::vector<SDL_Vertex> vertices;
  vertices.reserve(fan.size());
  for (const Point& p : fan) {
    // The same fraction places the vertex in the rectangle and serves as its texture coordinate,
    // so the picture is cut off by the fill, not squeezed into it.
    vertices.push_back(SDL_Vertex{SDL_FPoint{rect.x + p.x * rect.w, rect.y + p.y * rect.h}, color,
                                  SDL_FPoint{p.x, p.y}});
  }
  std::vector<int> indices;
  // Triangles fan out from point 0: five points give (0,1,2), (0,2,3) and (0,3,4).
  for (std::size_t i = 1; i + 1 < fan.size(); ++i) {
    indices.push_back(0);
    indices.push_back(static_cast<int>(i));
    indices.push_back(static_cast<int>(i + 1));
  }
  SDL_RenderGeometry(renderer_.get(), texture, vertices.data(), static_cast<int>(vertices.size()),
                     indices.data(), static_cast<int>(indices.size()));
}

// Draws the runs one after another on a shared baseline. The pen moves by the measured width even
// when a run is fully transparent or its texture is missing, so the runs after it keep their
// places.
void SdlRenderer::DrawRuns(const ui::RunList& runs, float x, float baseline, float alpha) {
  if (ClippedOut()) return;
  for (const ui::TextRun& run : runs) {
    const ui::TextStyle& s = run.style;
    const float advance = MeasureWidth(run.text, s);
    // The clamp keeps the later conversion to a byte within 0..255.
    const float a = std::clamp(s.color.a * alpha, 0.0f, 1.0f);
    const std::optional<FontLibrary::Metrics> metrics = fonts_.MetricsOf(s.size, s.bold, s.italic);
    if (a > 0 && !metrics) {
      // No font at all: a box per character keeps the layout visible.
      float cx = x;
      std::size_t pos = 0;
      while (pos < run.text.size()) {
        const char32_t c = ui::DecodeUtf8At(run.text, pos);
        const float w = c < 0x80 ? s.size * 0.5f : static_cast<float>(s.size);
        if (c != U' ') {
          // At size 20 a Chinese character gets a box 18 wide and 16 high, an ASCII one 8 wide;
          // the pixel left free on each side keeps neighbours apart.
          DrawRect(ui::Rect{cx + 1, baseline - s.size * 0.8f, w - 2, s.size * 0.8f},
                   s.color.WithAlpha(a), 1.0f);
        }
        cx += w;
      }
    } else if (a > 0) {
      // The low byte of the packed colour is left out; transparency is applied below as the
      // texture's alpha modulation.
      const std::uint32_t rgb = s.color.Pack() >> 8;
      const TextTextureCache::Entry* entry =
          text_cache_.Get(run.text, s.size, s.bold, s.italic, rgb);
      if (entry != nullptr && entry->texture != nullptr) {
        SDL_SetTextureAlphaMod(entry->texture, static_cast<Uint8>(std::lround(a * 255.0f)));
        // The texture's top lies one ascent above the baseline: baseline 100 and ascent 18 put it
        // at 82. The metrics exist here, since a visible run without them took the branch above.
        const SDL_FRect dst{x, baseline - static_cast<float>(metrics->ascent),
                            static_cast<float>(entry->width), static_cast<float>(entry->height)};
        SDL_RenderCopyF(renderer_.get(), entry->texture, nullptr, &dst);
      }
    }
    x += advance;
  }
}

float SdlRenderer::MeasureWidth(std::string_view utf8, const ui::TextStyle& style) {
  const int w = text_cache_.Width(utf8, style.size, style.bold, style.italic);
  // A negative width is the cache's sign that it could not measure, and the estimate takes its
  // place.
  return w < 0 ? FallbackWidth(utf8, style.size) : static_cast<float>(w);
}

// Uses the regular style's metrics. Without a font, size 20 gives a line of 24, and Ascent gives
// 19.
float SdlRenderer::LineHeight(int size) {
  const std::optional<FontLibrary::Metrics> metrics = fonts_.MetricsOf(size);
  return metrics ? static_cast<float>(metrics->line_skip) : static_cast<float>(size) * 1.2f;
}

float SdlRenderer::Ascent(int size) {
  const std::optional<FontLibrary::Metrics> metrics = fonts_.MetricsOf(size);
  return metrics ? static_cast<float>(metrics->ascent) : static_cast<float>(size) * 0.95f;
}

// Reads the canvas back, makes it opaque and writes a PNG. Each step runs only if the one before
// succeeded, and the error is logged before the surface is freed.
bool SdlRenderer::SaveScreenshot(const std::string& png_path) {
  SDL_Renderer* r = renderer_.get();
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, kCanvasWidth, kCanvasHeight, 32,
                                                     SDL_PIXELFORMAT_RGBA32);
  bool ok = shot != nullptr;
  if (ok) {
    const SDL_Rect all{0, 0, kCanvasWidth, kCanvasHeight};
    ok = SDL_RenderReadPixels(r, &all, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0;
    // The canvas is opaque on screen whatever alpha the clear left behind.
    if (ok) {
      for (int y = 0; y < shot->h; ++y) {
        auto* row = static_cast<Uint8*>(shot->pixels) + static_cast<std::ptrdiff_t>(y) * shot->pitch;
        // RGBA32 means the bytes lie in the order red, green, blue, alpha on any machine, so byte
        // 3 of a pixel is its alpha.
        for (int x = 0; x < shot->w; ++x) row[x * 4 + 3] = 255;
      }
      ok = IMG_SavePNG(shot, png_path.c_str()) == 0;
    }
  }
  if (!ok) engine::Log::Errorf("screenshot {} failed: {}", png_path, SDL_GetError());
  if (shot != nullptr) SDL_FreeSurface(shot);
  return ok;
}

// Returns the pixel with red in the top byte and alpha in the lowest: 255, 128, 0, 255 gives
// 0xFF8000FF. The bytes start at zero, so a read that writes nothing gives 0.
std::uint32_t SdlRenderer::ReadPixel(int x, int y) {
  SDL_Renderer* r = renderer_.get();
  Uint8 rgba[4] = {0, 0, 0, 0};
  const SDL_Rect one{x, y, 1, 1};
  SDL_RenderReadPixels(r, &one, SDL_PIXELFORMAT_RGBA32, rgba, 4);
  return (static_cast<std::uint32_t>(rgba[0]) << 24) | (static_cast<std::uint32_t>(rgba[1]) << 16) |
         (static_cast<std::uint32_t>(rgba[2]) << 8) | rgba[3];
}

}  // namespace backend
