/*
 * Turns a fill amount into the outline of what shows of a unit square: a bar for the straight
 * methods, a fan round the centre for the radial ones.
 */
#include "backend/FillGeometry.h"

#include <algorithm>
#include <cmath>

namespace backend {

namespace {

constexpr float kPi = 3.14159265358979f;

std::vector<Point> Square(float x0, float y0, float x1, float y1) {
  return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

// Where the ray from the centre at `degrees` (0 = up, growing clockwise on screen) leaves the
// unit square.
Point Edge(float degrees) {
  const float radians = degrees * kPi / 180.0f;
  const float dx = std::sin(radians);
  const float dy = -std::cos(radians);
  // Stretches the direction until its longer part is 0.5, the distance to a side: 45 degrees gives
  // the corner (1, 0).
  const float t = 0.5f / std::max(std::fabs(dx), std::fabs(dy));
  return {0.5f + dx * t, 0.5f + dy * t};
}

}  // namespace

std::vector<Point> FillPolygon(ui::FillMethod method, float amount, int origin, bool clockwise) {
  if (amount >= 1.0f) return Square(0, 0, 1, 1);
  // Written as a negation so that NaN also gives an empty outline.
  if (!(amount > 0.0f)) return {};
  switch (method) {
    case ui::FillMethod::Horizontal:
      return origin == 1 ? Square(1 - amount, 0, 1, 1) : Square(0, 0, amount, 1);
    case ui::FillMethod::Vertical:
      return origin == 1 ? Square(0, 0, 1, amount) : Square(0, 1 - amount, 1, 1);
    case ui::FillMethod::Radial90:
    case ui::FillMethod::Radial180:
    case ui::FillMethod::Radial360: {
      static constexpr float kStart[] = {180.0f, 90.0f, 0.0f, 270.0f};
      const float start = kStart[std::clamp(origin, 0, 3)];
      const float sweep = amount * 360.0f;
      const float direction = clockwise ? 1.0f : -1.0f;
      std::vector<Point> fan{{0.5f, 0.5f}, Edge(start)};
      // Corners lie at 45 + 90k degrees; each one passed bends the outline.
      const float first_corner =
          clockwise ? std::floor((start - 45.0f) / 90.0f + 1.0f) * 90.0f + 45.0f
                    : std::ceil((start - 45.0f) / 90.0f - 1.0f) * 90.0f + 45.0f;
      // At amount 0.25 clockwise from the top, sweep is 90: the corner at 45 is added, 135 is not,
      // and the end point is (1, 0.5). A corner exactly at the end is left to the last push, which
      // avoids a doubled point.
      for (float corner = first_corner; (corner - start) * direction < sweep;
           corner += 90.0f * direction) {
        fan.push_back(Edge(corner));
      }
      fan.push_back(Edge(start + sweep * direction));
      return fan;
    }
  }
  return Square(0, 0, 1, 1);
}

}  // namespace backend
