#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/text/Color.h"

namespace ui {

// How one stretch of text is drawn.
struct TextStyle {
  Color color = colors::kWhite;
  int size = 24;  // font size in canvas pixels
  bool bold = false;
  bool italic = false;

  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

// One stretch of UTF-8 text in one style.
struct TextRun {
  std::string text;
  TextStyle style;

  friend bool operator==(const TextRun&, const TextRun&) = default;
};

using RunList = std::vector<TextRun>;

// Splits a text with the toolkit's rich-text tags into styled runs:
//   <color=NAME|#RGB|#RGBA|#RRGGBB|#RRGGBBAA>...</color>  (value may be quoted; an empty
//     value or a bare <color> keeps the surrounding colour)
//   <size=N>...</size>  (N canvas pixels), <b>...</b>, <i>...</i>
// Tags nest; a closing tag ends the innermost open tag of its kind; tags still open at the
// end last to the end. Anything else that looks like a tag (unknown names, bad values, a
// closing tag with nothing open) is shown as text. Adjacent runs of equal style are merged
// and empty runs dropped.
RunList ParseRichText(std::string_view text, const TextStyle& base);

// The whole text as one run in the base style (a text widget with rich text off).
RunList PlainRuns(std::string_view text, const TextStyle& base);

// The visible characters of the runs, tags removed.
std::string VisibleText(const RunList& runs);

// Appends a run, merging it into the last one when the styles are equal.
void AppendRun(RunList& runs, std::string_view text, const TextStyle& style);

}  // namespace ui
