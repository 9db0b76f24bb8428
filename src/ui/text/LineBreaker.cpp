/*
 * Wraps styled text into lines in three stages. Flattened turns the runs into one array of code
 * points that remembers the run of each; Tokenize groups these into units that should not be
 * split; BreakLines measures the units and fills lines greedily from left to right. Units and
 * lines are index ranges into the flattened text, and styled runs are built again only when a line
 * is finished. The punctuation rules act in Tokenize alone, so BreakLines needs to know only
 * widths.
 */
#include "ui/text/LineBreaker.h"

#include <algorithm>
#include <string>

#include "ui/text/Utf8.h"

namespace ui {

namespace {

bool InRange(char32_t c, char32_t lo, char32_t hi) { return c >= lo && c <= hi; }

bool OneOf(char32_t c, std::u32string_view set) {
  return set.find(c) != std::u32string_view::npos;
}

// Closing marks of Chinese and Japanese text plus their ASCII relatives.
constexpr std::u32string_view kNoLineStart =
    U"，。！？；：、）》」』】〕〗〙〛〉〞〟”’…‥—–～·・ー々〃ゝゞヽヾ％‰℃°′″"
    U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ"
    U"！），．：；？］｝｠｣､｡￠"
    U"!%),.:;?]}»›";

constexpr std::u32string_view kNoLineEnd = U"（《「『【〔〖〘〚〈“‘〝（［｛｟｢＄￥￡([{«‹$£¥";

// Covers [begin, content_end) as visible text and [content_end, space_end) as trailing spaces.
// Tokenize sets the ranges; BreakLines fills in the widths afterwards.
struct Unit {
  std::size_t begin = 0;        // first code point
  std::size_t content_end = 0;  // end of the visible part
  std::size_t space_end = 0;    // end of the spaces that follow it
  bool newline = false;         // a line break item (begin is the "\n")
  float width = 0;
  float space_width = 0;
};

// Holds a reference to the runs, not a copy, so they must outlive it. `cps_` and `run_index_` grow
// together in Push and share their indexes. Line breaks come out as "\n" and tabs as spaces, so
// later stages meet neither "\r" nor "\t".
class Flattened {
 public:
  explicit Flattened(const RunList& runs) : runs_(runs) {
    for (std::size_t r = 0; r < runs.size(); ++r) {
      std::size_t pos = 0;
      const std::string& text = runs[r].text;
      while (pos < text.size()) {
        char32_t c = DecodeUtf8At(text, pos);
        if (c == U'\r') {
          // "\r\n" is one break; a lone "\r" is a break too.
          if (pos < text.size() && text[pos] == '\n') continue;
          c = U'\n';
        }
        if (c == U'\t') {
          for (int i = 0; i < 4; ++i) Push(U' ', r);
          continue;
        }
        Push(c, r);
      }
    }
  }

  std::size_t size() const { return cps_.size(); }
  char32_t at(std::size_t i) const { return cps_[i]; }
  std::size_t run_of(std::size_t i) const { return run_index_[i]; }
  const TextStyle& style_of(std::size_t i) const { return runs_[run_index_[i]].style; }

  // Width of [begin, end), measured per style stretch.
  float Measure(std::size_t begin, std::size_t end, TextMeasurer& measurer) {
    float width = 0;
    std::size_t i = begin;
    while (i < end) {
      const std::size_t run = run_index_[i];
      scratch_.clear();
      while (i < end && run_index_[i] == run) AppendUtf8(scratch_, cps_[i++]);
      // A stretch of one run is measured as a single string, so the measurer sees whole words
      // rather than lone characters.
      width += measurer.MeasureWidth(scratch_, runs_[run].style);
    }
    return width;
  }

  // Runs of [begin, end) in their styles.
  RunList Runs(std::size_t begin, std::size_t end) const {
    RunList out;
    std::size_t i = begin;
    std::string text;
    while (i < end) {
      const std::size_t run = run_index_[i];
      text.clear();
      while (i < end && run_index_[i] == run) AppendUtf8(text, cps_[i++]);
      // AppendRun joins neighbours of equal style, so a line can have fewer runs than the source
      // range.
      AppendRun(out, text, runs_[run].style);
    }
    return out;
  }

  int MaxSize(std::size_t begin, std::size_t end) const {
    int size = 0;
    for (std::size_t i = begin; i < end; ++i) size = std::max(size, style_of(i).size);
    return size;
  }

 private:
  void Push(char32_t c, std::size_t run) {
    cps_.push_back(c);
    run_index_.push_back(run);
  }

  const RunList& runs_;
  std::u32string cps_;
  std::vector<std::size_t> run_index_;
  std::string scratch_;
};

// Cuts the text into units: "ab cd" gives [0,2) with its space ending at 3, then [3,5). A unit is
// optional opening marks, then one CJK character or a stretch of other text, then any closing
// marks, so "（你）好" gives "（你）" and "好". Each pass moves `i` forward, because a character that is
// neither space nor newline is taken by one of these steps.
std::vector<Unit> Tokenize(const Flattened& text) {
  std::vector<Unit> units;
  const std::size_t n = text.size();
  bool paragraph_start = true;
  std::size_t i = 0;
  while (i < n) {
    const char32_t c = text.at(i);
    if (c == U'\n') {
      Unit u;
      u.begin = i;
      u.content_end = u.space_end = i + 1;
      u.newline = true;
      units.push_back(u);
      paragraph_start = true;
      ++i;
      continue;
    }
    if (IsBreakSpace(c)) {
      std::size_t j = i;
      while (j < n && IsBreakSpace(text.at(j))) ++j;
      // Spaces after a word belong to that word's unit, apart from its content, so they can be
      // dropped if the line ends there.
      if (!paragraph_start && !units.empty() && !units.back().newline) {
        units.back().space_end = j;
      } else {
        // Spaces that open a paragraph are indentation: they are shown.
        Unit u;
        u.begin = i;
        u.content_end = u.space_end = j;
        units.push_back(u);
      }
      paragraph_start = false;
      i = j;
      continue;
    }
    Unit u;
    u.begin = i;
    while (i < n && ForbidsLineEnd(text.at(i))) ++i;
    if (i < n && text.at(i) != U'\n' && !IsBreakSpace(text.at(i))) {
      if (IsBreakAnywhere(text.at(i))) {
        ++i;
      } else {
        while (i < n && text.at(i) != U'\n' && !IsBreakSpace(text.at(i)) &&
               !IsBreakAnywhere(text.at(i))) {
          ++i;
        }
      }
      while (i < n && ForbidsLineStart(text.at(i))) ++i;
    }
    u.content_end = u.space_end = i;
    // A closing mark after spaces still belongs to the word before it.
    if (!paragraph_start && !units.empty() && !units.back().newline &&
        ForbidsLineStart(text.at(u.begin))) {
      // Moving `content_end` takes in the spaces between as well: "你 ！" becomes one unit of three
      // characters, whose inner space is now measured and shown as content.
      units.back().content_end = units.back().space_end = u.content_end;
    } else {
      units.push_back(u);
    }
    paragraph_start = false;
  }
  return units;
}

}  // namespace

// The ideographic space U+3000 also lies in these ranges; Tokenize tests for spaces first, so it
// is treated as a space.
bool IsBreakAnywhere(char32_t c) {
  return InRange(c, 0x2E80, 0x2FFF) ||    // radicals, ideographic description
         InRange(c, 0x3000, 0x303F) ||    // CJK symbols and punctuation
         InRange(c, 0x3040, 0x31FF) ||    // kana, bopomofo
         InRange(c, 0x3200, 0x33FF) ||    // enclosed and compatibility
         InRange(c, 0x3400, 0x4DBF) ||    // extension A
         InRange(c, 0x4E00, 0x9FFF) ||    // unified ideographs
         InRange(c, 0xA000, 0xA4CF) ||    // Yi
         InRange(c, 0xAC00, 0xD7AF) ||    // hangul
         InRange(c, 0xF900, 0xFAFF) ||    // compatibility ideographs
         InRange(c, 0xFE30, 0xFE4F) ||    // vertical forms
         InRange(c, 0xFF00, 0xFFEF) ||    // full-width forms
         InRange(c, 0x1F300, 0x1FAFF) ||  // pictographs
         InRange(c, 0x20000, 0x3FFFF);    // supplementary ideographs
}

bool ForbidsLineStart(char32_t c) { return OneOf(c, kNoLineStart); }

bool ForbidsLineEnd(char32_t c) { return OneOf(c, kNoLineEnd); }

bool IsBreakSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

std::vector<TextLine> BreakLines(const RunList& runs, float max_width, TextMeasurer& measurer) {
  std::vector<TextLine> lines;
  Flattened text(runs);
  // Empty text gives no lines, whereas a single "\n" gives two empty ones: one ended by the break
  // and one after it.
  if (text.size() == 0) return lines;
  std::vector<Unit> units = Tokenize(text);
  for (Unit& u : units) {
    if (u.newline) continue;
    u.width = text.Measure(u.begin, u.content_end, measurer);
    u.space_width =
        u.space_end > u.content_end ? text.Measure(u.content_end, u.space_end, measurer) : 0;
  }

  const bool wrap = max_width > 0;
  constexpr float kSlack = 0.01f;  // rounding of summed advances
  bool has_content = false;
  std::size_t line_begin = 0;
  std::size_t line_end = 0;
  float width = 0;
  float pending_space = 0;
  // Font size for a last line that stays empty: that of the latest line break, or of the first run
  // before there is one. The size check above ensures that a first run exists.
  int empty_size = runs.front().style.size;

  // Emits the open line and resets for the next. The pending space is thrown away, which is how
  // trailing spaces are left out of both runs and width.
  auto finish = [&](int size_if_empty) {
    TextLine line;
    if (has_content) {
      line.runs = text.Runs(line_begin, line_end);
      line.width = width;
      line.size = text.MaxSize(line_begin, line_end);
    } else {
      line.size = size_if_empty;
    }
    lines.push_back(std::move(line));
    has_content = false;
    width = 0;
    pending_space = 0;
  };

  // Adds a range to the open line. Ranges arrive in text order, so the gap between `line_end` and
  // `begin` is exactly the pending spaces; their width is added here, and Runs later picks up
  // their characters.
  auto place = [&](std::size_t begin, std::size_t end, float w) {
    if (!has_content) {
      line_begin = begin;
      width = w;
      has_content = true;
    } else {
      width += pending_space + w;
    }
    line_end = end;
  };

  for (const Unit& u : units) {
    if (u.newline) {
      finish(text.style_of(u.begin).size);
      empty_size = text.style_of(u.begin).size;
      continue;
    }
    // The unit's own trailing spaces are not counted, so they cannot force a wrap. With 10 per
    // character and a limit of 50, "ab cd" fits (20+10+20), while "abc de" needs 60 and puts "de"
    // on a new line.
    if (wrap && has_content && width + pending_space + u.width > max_width + kSlack) {
      finish(empty_size);
    }
    if (wrap && !has_content && u.width > max_width + kSlack) {
      // Longer than a whole line: cut it between characters, at least one per line.
      std::size_t piece_begin = u.begin;
      float piece_width = 0;
      for (std::size_t i = u.begin; i < u.content_end; ++i) {
        const float cw = text.Measure(i, i + 1, measurer);
        // Testing `i > piece_begin` keeps at least one character in each piece even when it alone
        // is too wide; otherwise empty pieces would be placed.
        if (i > piece_begin && piece_width + cw > max_width + kSlack) {
          place(piece_begin, i, piece_width);
          finish(empty_size);
          piece_begin = i;
          piece_width = 0;
        }
        piece_width += cw;
      }
      // The last piece stays on an open line, so the next unit may join it: with a limit of 30 and
      // 10 per character, "abcdefgh" gives "abc" and "def", and leaves "gh" open.
      place(piece_begin, u.content_end, piece_width);
    } else {
      place(u.begin, u.content_end, u.width);
    }
    // Set after placing, since `place` still needs the space that came before this unit.
    pending_space = u.space_width;
  }
  // Closes the line still open; after a final "\n" this adds an empty one.
  finish(empty_size);
  return lines;
}

}  // namespace ui
