#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "backend/FillGeometry.h"

namespace {

using backend::FillPolygon;
using ui::FillMethod;
using backend::Point;

// Area of the fan (shoelace over its outline).
float Area(const std::vector<Point>& fan) {
  float twice = 0;
  for (std::size_t i = 0; i < fan.size(); ++i) {
    const Point& a = fan[i];
    const Point& b = fan[(i + 1) % fan.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  return std::fabs(twice) * 0.5f;
}

// Whether a point lies inside one of the fan's triangles.
bool Covers(const std::vector<Point>& fan, float x, float y) {
  auto side = [](const Point& a, const Point& b, float px, float py) {
    return (b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x);
  };
  for (std::size_t i = 1; i + 1 < fan.size(); ++i) {
    const float d1 = side(fan[0], fan[i], x, y);
    const float d2 = side(fan[i], fan[i + 1], x, y);
    const float d3 = side(fan[i + 1], fan[0], x, y);
    const bool neg = d1 < 0 || d2 < 0 || d3 < 0;
    const bool pos = d1 > 0 || d2 > 0 || d3 > 0;
    if (!(neg && pos)) return true;
  }
  return false;
}

TEST(FillPolygon, StraightFillsCutFromTheirOrigin) {
  EXPECT_NEAR(Area(FillPolygon(FillMethod::Horizontal, 0.3f, 0, true)), 0.3f, 1e-5);
  EXPECT_TRUE(Covers(FillPolygon(FillMethod::Horizontal, 0.3f, 0, true), 0.1f, 0.5f));
  EXPECT_TRUE(Covers(FillPolygon(FillMethod::Horizontal, 0.3f, 1, true), 0.9f, 0.5f));
  EXPECT_FALSE(Covers(FillPolygon(FillMethod::Horizontal, 0.3f, 1, true), 0.1f, 0.5f));
  EXPECT_TRUE(Covers(FillPolygon(FillMethod::Vertical, 0.2f, 0, true), 0.5f, 0.9f));  // bottom
  EXPECT_FALSE(Covers(FillPolygon(FillMethod::Vertical, 0.2f, 0, true), 0.5f, 0.1f));
  EXPECT_TRUE(Covers(FillPolygon(FillMethod::Vertical, 0.2f, 1, true), 0.5f, 0.1f));  // top
  EXPECT_TRUE(FillPolygon(FillMethod::Vertical, 0.0f, 0, true).empty());
  EXPECT_NEAR(Area(FillPolygon(FillMethod::Radial180, 1.0f, 0, true)), 1.0f, 1e-6);
}

struct RadialCase {
  float amount;
  int origin;
  bool clockwise;
  float x, y;  // a point that must be covered
  float nx, ny;  // a point that must not be
};

TEST(FillPolygon, RadialSweepsFromItsOriginInItsDirection) {
  const RadialCase cases[] = {
      {0.25f, 0, true, 0.2f, 0.8f, 0.8f, 0.8f},   // bottom, clockwise: lower left
      {0.25f, 0, false, 0.8f, 0.8f, 0.2f, 0.8f},  // bottom, counter-clockwise: lower right
      {0.25f, 2, true, 0.8f, 0.2f, 0.2f, 0.2f},   // top, clockwise: upper right
      {0.25f, 1, true, 0.8f, 0.8f, 0.8f, 0.2f},   // right, clockwise: lower right
      {0.25f, 3, true, 0.2f, 0.2f, 0.2f, 0.8f},   // left, clockwise: upper left
      {0.75f, 0, true, 0.8f, 0.2f, 0.8f, 0.8f},   // three quarters: all but lower right
  };
  for (const auto& c : cases) {
    const auto fan = FillPolygon(FillMethod::Radial360, c.amount, c.origin, c.clockwise);
    EXPECT_TRUE(Covers(fan, c.x, c.y)) << c.amount << " " << c.origin << " " << c.clockwise;
    EXPECT_FALSE(Covers(fan, c.nx, c.ny)) << c.amount << " " << c.origin << " " << c.clockwise;
    EXPECT_NEAR(Area(fan), c.amount, 1e-4);
  }
  // The sweep is by angle; at whole eighths the covered area equals the fraction.
  for (float amount : {0.125f, 0.375f, 0.5f, 0.625f, 0.875f}) {
    EXPECT_NEAR(Area(FillPolygon(FillMethod::Radial360, amount, 0, true)), amount, 1e-4) << amount;
  }
}

}  // namespace
