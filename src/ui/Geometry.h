#pragma once

#include <algorithm>
#include <cmath>

#include "engine/Damage.h"
#include "engine/Vector.h"

namespace ui {

using engine::Vec2;

// Canvas size of the game: a 720 x 1280 portrait canvas. Every widget rectangle is measured in
// canvas pixels with the origin at the top-left corner and y growing downwards.
inline constexpr float kCanvasWidth = 720.0f;
inline constexpr float kCanvasHeight = 1280.0f;
static_assert(kCanvasWidth == engine::kCanvasPixelWidth && kCanvasHeight == engine::kCanvasPixelHeight);

// An axis-aligned rectangle: (x, y) is the top-left corner.
struct Rect {
  float x = 0;
  float y = 0;
  float w = 0;
  float h = 0;

  constexpr float xMax() const { return x + w; }
  constexpr float yMax() const { return y + h; }
  constexpr Vec2 center() const { return {x + w * 0.5f, y + h * 0.5f}; }
  constexpr Vec2 size() const { return {w, h}; }
  // Half-open: the right and bottom edges belong to the next rectangle.
  constexpr bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
  constexpr bool empty() const { return w <= 0 || h <= 0; }

  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// The overlap of two rectangles; zero-sized when they do not overlap.
inline Rect Intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.x, b.x);
  const float y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.xMax(), b.xMax());
  const float y1 = std::min(a.yMax(), b.yMax());
  return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// The whole pixels a drawing into `r` may touch: the box around it and one pixel more on each
// side (edges that fall between pixels, rounding of the renderer).
inline engine::PixelRect PixelsAround(const Rect& r) {
  if (r.empty()) return {};
  return engine::PixelRect{static_cast<int>(std::floor(r.x)) - 1, static_cast<int>(std::floor(r.y)) - 1,
                           static_cast<int>(std::ceil(r.xMax())) + 1, static_cast<int>(std::ceil(r.yMax())) + 1};
}

inline Rect RectOf(const engine::PixelRect& p) {
  return Rect{static_cast<float>(p.x0), static_cast<float>(p.y0), static_cast<float>(p.x1 - p.x0),
              static_cast<float>(p.y1 - p.y0)};
}

}  // namespace ui
