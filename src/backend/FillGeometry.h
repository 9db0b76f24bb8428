#pragma once

#include <vector>

#include "ui/Painter.h"

namespace backend {

struct Point {
  float x = 0;
  float y = 0;
};

// The visible part of a filled image in unit coordinates (0..1 across the picture, y down), as
// a triangle fan: the first point is the hub, each later pair of neighbours closes a triangle.
// Empty when nothing shows; the whole square for an amount of 1 or more. Radial90 and Radial180
// sweep like Radial360.
std::vector<Point> FillPolygon(ui::FillMethod method, float amount, int origin, bool clockwise);

}  // namespace backend
