#pragma once

#include <vector>

#include "ui/text/LineBreaker.h"

namespace ui {

// Where a text block sits in its rectangle.
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

struct LayoutOptions {
  float width = 0;   // box width; also the wrap width when `wrap` is set
  float height = 0;  // box height (vertical anchoring only; text may overflow it)
  TextAnchor anchor = TextAnchor::UpperLeft;
  float line_spacing = 1.0f;  // multiple of the font's line height
  bool wrap = true;
};

struct PositionedLine {
  RunList runs;
  float x = 0;  // left of the line, relative to the box's top-left corner
  float y = 0;  // top of the line, same origin, y growing downwards
  float width = 0;
  float height = 0;    // line advance
  float baseline = 0;  // y of the baseline
};

struct TextLayout {
  std::vector<PositionedLine> lines;
  float width = 0;   // widest line
  float height = 0;  // sum of line advances
};

// Breaks and places a text in a box, the way a text widget shows it.
TextLayout LayoutText(const RunList& runs, const LayoutOptions& options, TextMeasurer& measurer);

}  // namespace ui
