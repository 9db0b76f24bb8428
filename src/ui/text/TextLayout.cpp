/*
 * Stacks the broken lines downwards from the top of the box and aligns each one horizontally on
 * the way. Vertical anchoring has to wait until the summed height is known. One shared offset then
 * moves every line and its baseline.
 */
#include "ui/text/TextLayout.h"

#include <algorithm>

namespace ui {

namespace {

// Enumerators run row by row, three to a row: MiddleRight is 5, so column 2 and row 1. Reordering
// TextAnchor would break both helpers.
int Column(TextAnchor anchor) { return static_cast<int>(anchor) % 3; }
int Row(TextAnchor anchor) { return static_cast<int>(anchor) / 3; }

}  // namespace

TextLayout LayoutText(const RunList& runs, const LayoutOptions& options, TextMeasurer& measurer) {
  TextLayout layout;
  // With wrap off the breaker gets width 0, while options.width still aligns the lines below.
  std::vector<TextLine> lines =
      BreakLines(runs, options.wrap ? options.width : 0.0f, measurer);
  float y = 0;
  for (TextLine& line : lines) {
    PositionedLine placed;
    placed.width = line.width;
    placed.height = measurer.LineHeight(line.size) * options.line_spacing;
    placed.y = y;
    // Extra spacing goes below the glyphs, so the first line stays at the top edge.
    placed.baseline = y + measurer.Ascent(line.size);
    placed.runs = std::move(line.runs);
    switch (Column(options.anchor)) {
      case 0:
        placed.x = 0;
        break;
      case 1:
        placed.x = (options.width - placed.width) * 0.5f;
        break;
      default:
        placed.x = options.width - placed.width;
        break;
    }
    y += placed.height;
    layout.width = std::max(layout.width, placed.width);
    layout.lines.push_back(std::move(placed));
  }
  layout.height = y;
  float offset = 0;
  switch (Row(options.anchor)) {
    case 0:
      offset = 0;
      break;
    case 1:
      // Text taller than the box gives a negative offset: 140 in a box of 100 starts at -20 and
      // overflows equally at both ends.
      offset = (options.height - layout.height) * 0.5f;
      break;
    default:
      offset = options.height - layout.height;
      break;
  }
  if (offset != 0) {
    for (PositionedLine& line : layout.lines) {
      line.y += offset;
      line.baseline += offset;
    }
  }
  return layout;
}

}  // namespace ui
