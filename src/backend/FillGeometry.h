#pragma once

#include <vector>

#include "backend/Renderer.h"

namespace backend {

struct Point {
  float x = 0;
  float y = 0;
};

// The visible part of a filled image in unit coordinates (0..1 across the picture, y down), as
// a triangle fan: the first point is the hub, each later pair of neighbours closes a triangle.
// Empty when nothing shows; the whole square for FillMethod::None or an amount of 1 or more.
std::vector<Point> FillPolygon(FillMethod method, float amount, int origin, bool clockwise);

}  // namespace backend
