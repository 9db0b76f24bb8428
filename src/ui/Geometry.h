#pragma once

#include <algorithm>

#include "engine/Vector.h"

namespace ui {

using engine::Vec2;

// Canvas size of the game: a 720 x 1280 portrait canvas. Every widget rectangle is measured in
// canvas pixels with the origin at the top-left corner and y growing downwards.
inline constexpr float kCanvasWidth = 720.0f;
inline constexpr float kCanvasHeight = 1280.0f;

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

}  // namespace ui
