/*
 * Turns text with colour, size, bold and italic tags into runs of uniform style. ParseRichText
 * scans for '<' and asks ReadTag whether a tag starts there; an accepted tag changes a stack of
 * open tags, from which StyleOf works out the current style. Text is held back as a range of the
 * input and added through AppendRun just before the style changes. What is not a valid tag, or
 * closes nothing, stays in the output as ordinary text.
 */
#include "ui/text/RichText.h"

#include <charconv>
#include <optional>

namespace ui {

namespace {

enum class TagKind { Color, Size, Bold, Italic };

struct OpenTag {
  TagKind kind;
  std::optional<Color> color;  // Color: nothing keeps the colour around it
  int size = 0;                // Size
};

// `open` carries the tag's value and matters only when `closing` is false.
struct ParsedTag {
  bool closing = false;
  TagKind kind = TagKind::Bold;
  OpenTag open{TagKind::Bold, std::nullopt, 0};
  std::size_t length = 0;  // bytes from '<' to '>' inclusive
};

constexpr std::size_t kMaxTagLength = 64;

bool IsNameChar(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Matching is case-sensitive: "<B>" is not a tag and stays visible.
std::optional<TagKind> KindOf(std::string_view name) {
  if (name == "color") return TagKind::Color;
  if (name == "size") return TagKind::Size;
  if (name == "b") return TagKind::Bold;
  if (name == "i") return TagKind::Italic;
  return std::nullopt;
}

// Strips one pair of matching quotes; a lone or mismatched quote stays, and the value then fails
// to parse.
std::string_view Unquote(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front()) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

// Reads a tag starting at text[pos] == '<'; nothing when it is not a tag we understand.
std::optional<ParsedTag> ReadTag(std::string_view text, std::size_t pos) {
  const std::size_t end = text.find('>', pos + 1);
  if (end == std::string_view::npos || end - pos + 1 > kMaxTagLength) return std::nullopt;
  std::string_view body = text.substr(pos + 1, end - pos - 1);
  // A stray '<' must not swallow a later tag: in "a < b <i>" the first '<' finds the '>' of "<i>",
  // is rejected here, and the scan goes on to read "<i>" itself.
  if (body.find('<') != std::string_view::npos) return std::nullopt;
  ParsedTag tag;
  tag.length = end - pos + 1;
  if (!body.empty() && body.front() == '/') {
    tag.closing = true;
    body.remove_prefix(1);
  }
  std::size_t name_end = 0;
  while (name_end < body.size() && IsNameChar(body[name_end])) ++name_end;
  const auto kind = KindOf(body.substr(0, name_end));
  if (!kind) return std::nullopt;
  tag.kind = *kind;
  std::string_view rest = body.substr(name_end);
  if (tag.closing) {
    // Nothing may follow the name in a closing tag, so "</b >" stays text.
    if (!rest.empty()) return std::nullopt;
    return tag;
  }
  bool has_value = false;
  std::string_view value;
  if (!rest.empty()) {
    if (rest.front() != '=') return std::nullopt;
    has_value = true;
    value = Unquote(rest.substr(1));
  }
  tag.open.kind = *kind;
  switch (*kind) {
    case TagKind::Color:
      // "<color>" without a value is still a tag: it goes on the stack without changing the
      // colour, so that its closing tag has something to close.
      if (has_value && !value.empty()) {
        tag.open.color = ParseColor(value);
        if (!tag.open.color) return std::nullopt;
      }
      return tag;
    case TagKind::Size: {
      if (!has_value || value.empty()) return std::nullopt;
      int size = 0;
      const auto result = std::from_chars(value.data(), value.data() + value.size(), size);
      // The pointer check refuses trailing characters, as in "20px"; the error code covers
      // non-numbers and overflow. Sizes from 1 to 1000 pass.
      if (result.ec != std::errc{} || result.ptr != value.data() + value.size() || size <= 0 ||
          size > 1000) {
        return std::nullopt;
      }
      tag.open.size = size;
      return tag;
    }
    case TagKind::Bold:
    case TagKind::Italic:
      if (has_value) return std::nullopt;
      return tag;
  }
  return std::nullopt;
}

// Applies the open tags from the outermost in, so the innermost of a kind wins. Starting again
// from `base` makes closing a tag restore what lay around it: with sizes 30 and 40 open the result
// is 40, and 30 once the inner one is removed.
TextStyle StyleOf(const TextStyle& base, const std::vector<OpenTag>& stack) {
  TextStyle style = base;
  for (const OpenTag& tag : stack) {
    switch (tag.kind) {
      case TagKind::Color:
        if (tag.color) style.color = *tag.color;
        break;
      case TagKind::Size:
        style.size = tag.size;
        break;
      case TagKind::Bold:
        style.bold = true;
        break;
      case TagKind::Italic:
        style.italic = true;
        break;
    }
  }
  return style;
}

}  // namespace

// Skips empty text and extends the last run when the style is equal, so a list built only through
// here has no empty runs and no equal-styled neighbours.
void AppendRun(RunList& runs, std::string_view text, const TextStyle& style) {
  if (text.empty()) return;
  if (!runs.empty() && runs.back().style == style) {
    runs.back().text.append(text);
    return;
  }
  runs.push_back(TextRun{std::string(text), style});
}

RunList ParseRichText(std::string_view text, const TextStyle& base) {
  RunList runs;
  std::vector<OpenTag> stack;
  TextStyle style = base;
  std::size_t pos = 0;
  // Start of the text not yet added; everything from here to `pos` has the current `style`.
  std::size_t literal_start = 0;
  while (pos < text.size()) {
    if (text[pos] != '<') {
      ++pos;
      continue;
    }
    const auto tag = ReadTag(text, pos);
    bool applied = false;
    if (tag) {
      if (!tag->closing) {
        AppendRun(runs, text.substr(literal_start, pos - literal_start), style);
        stack.push_back(tag->open);
        applied = true;
      } else {
        // Searches from the innermost tag for one of the same kind, which need not be on top. In
        // "<b><i>x</b>y</i>", x is bold italic and y only italic.
        for (std::size_t i = stack.size(); i-- > 0;) {
          if (stack[i].kind == tag->kind) {
            AppendRun(runs, text.substr(literal_start, pos - literal_start), style);
            stack.erase(stack.begin() + static_cast<std::ptrdiff_t>(i));
            applied = true;
            break;
          }
        }
      }
    }
    if (applied) {
      // Must follow the AppendRun above, which adds the earlier text in the old style.
      style = StyleOf(base, stack);
      pos += tag->length;
      literal_start = pos;
    } else {
      ++pos;  // the '<' is ordinary text
    }
  }
  // Adds the rest of the text; tags still open here simply last to the end.
  AppendRun(runs, text.substr(literal_start), style);
  return runs;
}

RunList PlainRuns(std::string_view text, const TextStyle& base) {
  RunList runs;
  AppendRun(runs, text, base);
  return runs;
}

std::string VisibleText(const RunList& runs) {
  std::string out;
  for (const TextRun& run : runs) out += run.text;
  return out;
}

}  // namespace ui
