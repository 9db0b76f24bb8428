#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "ui/text/RichText.h"

namespace ui {

// Text metrics of the font in use; the backend answers from its real font, tests from a
// fixed-width stand-in.
class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  // Advance width, in canvas pixels, of one line of UTF-8 text in a style.
  virtual float MeasureWidth(std::string_view utf8, const TextStyle& style) = 0;
  // Baseline-to-baseline distance of a font size.
  virtual float LineHeight(int size) { return static_cast<float>(size) * 1.2f; }
  // Top of the line to the baseline.
  virtual float Ascent(int size) { return static_cast<float>(size) * 0.95f; }
};

// Measures with plain functions (tests, tools).
class FunctionMeasurer : public TextMeasurer {
 public:
  using WidthFn = std::function<float(std::string_view, const TextStyle&)>;
  explicit FunctionMeasurer(WidthFn width) : width_(std::move(width)) {}
  float MeasureWidth(std::string_view utf8, const TextStyle& style) override {
    return width_(utf8, style);
  }

 private:
  WidthFn width_;
};

// Characters that may be separated from their neighbours on either side (ideographs, kana,
// hangul, full-width forms, CJK punctuation, emoji).
bool IsBreakAnywhere(char32_t c);
// Closing punctuation that must not begin a line (，。！？；：、）》」』】”’… and the like).
bool ForbidsLineStart(char32_t c);
// Opening brackets and quotes that must not end a line (（《「『【“‘ and the like).
bool ForbidsLineEnd(char32_t c);
// Breakable white space within a line (space, tab, ideographic space).
bool IsBreakSpace(char32_t c);

struct TextLine {
  RunList runs;      // trailing spaces at a wrap or line end are left out
  float width = 0;   // advance of the runs
  int size = 0;      // largest font size on the line (of the line break for an empty line)
};

// Splits runs into lines no wider than `max_width`: between any two CJK characters, at spaces
// between Latin words, and at every "\n"; closing punctuation stays with the character before
// it and opening brackets with the character after it. A word wider than a whole line is cut
// between characters. `max_width` <= 0 breaks only at "\n". A tab counts as four spaces.
std::vector<TextLine> BreakLines(const RunList& runs, float max_width, TextMeasurer& measurer);

}  // namespace ui
