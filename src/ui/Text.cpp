/*
 * Lays out a label's text in a box and paints it over its shadow or outline copies. Draw and
 * layout go through LayoutIn, which packs text, style, box and options into a key and computes
 * again only when the key differs from the last one. Compute either fits a single line through
 * FitOneLine or lays out the text and drops lines that overflow. Preferred sizes bypass this cache
 * and measure the runs afresh. Effects are separate components on the same object, for which Draw
 * recolours a copy of the layout.
 */
#include "ui/Text.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/Object.h"
#include "ui/PropertyReader.h"
#include "ui/RectTransform.h"
#include "ui/UiServices.h"
#include "ui/text/Utf8.h"

namespace ui {

namespace {

// Three columns to a row, the order Compute relies on when it divides the anchor by 3: MiddleRight
// is 5, which gives row 1.
const char* const kAnchorNames[] = {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                                    "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"};
const char* const kFontStyleNames[] = {"Normal", "Bold", "Italic", "BoldAndItalic"};
const char* const kHorizontalNames[] = {"Wrap", "Overflow"};
const char* const kVerticalNames[] = {"Truncate", "Overflow"};

TextLayout Recolored(const TextLayout& layout, const Color& color) {
  // The layout passed in is the label's cache, so the colours are changed on a copy.
  TextLayout copy = layout;
  for (PositionedLine& line : copy.lines) {
    for (TextRun& run : line.runs) {
      const float a = run.style.color.a;
      run.style.color = color;
      // A span's own transparency carries over to its shadow: an effect alpha of 0.5 on a run with
      // 0.5 gives 0.25.
      run.style.color.a = color.a * a;
    }
  }
  return copy;
}

}  // namespace

Text::Text() { raycastTarget_ = false; }

void Text::SetText(std::string text) { Assign(text_, std::move(text)); }

TextStyle Text::BaseStyle() const {
  TextStyle style;
  style.color = drawColor();
  // Draw multiplies by the same alpha, so keeping it here would fade the text twice. It also keeps
  // a fade out of the cache key, so fading causes no new layout.
  style.color.a = 1.0f;  // alpha is applied to the whole text when drawn
  style.size = fontSize_;
  style.bold = fontStyle_ == FontStyle::Bold || fontStyle_ == FontStyle::BoldAndItalic;
  style.italic = fontStyle_ == FontStyle::Italic || fontStyle_ == FontStyle::BoldAndItalic;
  return style;
}

RunList Text::runs() const {
  return richText_ ? ParseRichText(text_, BaseStyle()) : PlainRuns(text_, BaseStyle());
}

std::string Text::visibleText() const { return VisibleText(runs()); }

TextLayout Text::FitOneLine(const CacheKey& key) const {
  LayoutOptions options;
  options.width = key.width;
  options.height = key.height;
  options.anchor = key.anchor;
  options.line_spacing = key.lineSpacing;
  options.wrap = false;
  // The size is part of the style the runs are built from, so the text is parsed again for each
  // size tried.
  const auto lay = [&](const std::string& text, int size) {
    TextStyle style = key.style;
    style.size = size;
    const RunList list = key.rich ? ParseRichText(text, style) : PlainRuns(text, style);
    return LayoutText(list, options, UiServices::measurer());
  };
  // Sizes 24 and 14 allow up to 11 tries. A font size of 10 with a minimum of 14 tries just 10, as
  // the minimum does not enlarge text.
  const int smallest = std::min(key.style.size, std::max(1, key.minSize));
  for (int size = key.style.size; size >= smallest; --size) {
    TextLayout out = lay(key.text, size);
    // Half a pixel of slack keeps a rounding difference from shrinking a line that fits.
    if (out.width <= key.width + 0.5f) return out;
  }
  // Cut at the smallest size; tags would be cut apart, so a tagged text keeps its whole line.
  const std::string shown = key.rich ? VisibleText(ParseRichText(key.text, key.style)) : key.text;
  // Rich text whose visible form equals its source has no tags to split and can be cut like plain
  // text.
  if (key.rich && shown != key.text) return lay(key.text, smallest);
  // The count drops before the first try: five characters are tried as 4, 3, 2, 1 and 0 plus the
  // ellipsis. The last try is returned even if it is too wide.
  for (std::size_t keep = Utf8Length(shown); keep-- > 0;) {
    TextLayout out = lay(Utf8Prefix(shown, keep) + "…", smallest);
    if (out.width <= key.width + 0.5f || keep == 0) return out;
  }
  // Reached only when there were no characters to drop and the loop body did not run.
  return lay(shown, smallest);
}

TextLayout Text::Compute(const CacheKey& key) const {
  // Best fit takes precedence: the wrap and truncate settings in the key have no effect on it.
  if (key.bestFit) return FitOneLine(key);
  const RunList list = key.rich ? ParseRichText(key.text, key.style) : PlainRuns(key.text, key.style);
  LayoutOptions options;
  options.width = key.width;
  options.height = key.height;
  options.anchor = key.anchor;
  options.line_spacing = key.lineSpacing;
  options.wrap = key.wrap;
  TextLayout out = LayoutText(list, options, UiServices::measurer());
  if (!key.truncate || out.height <= key.height + 0.5f || out.lines.empty()) return out;

  // Keep the lines that fit entirely and anchor them again as a block.
  std::size_t keep = 0;
  // In a box 70 high, three lines of 30 keep two: used stops at 60, as a third would make 90.
  float used = 0;
  while (keep < out.lines.size() && used + out.lines[keep].height <= key.height + 0.5f) {
    used += out.lines[keep].height;
    ++keep;
  }
  out.lines.resize(keep);
  if (keep == 0) {
    out.width = 0;
    out.height = 0;
    return out;
  }
  const int row = static_cast<int>(key.anchor) / 3;  // 0 upper, 1 middle, 2 lower
  const float top = row == 0 ? 0.0f : row == 1 ? (key.height - used) * 0.5f : key.height - used;
  // The lines were placed for the full block, so the shorter one has to move. With 60 used of 70
  // and a middle anchor, top is 5; a first line at -10 shifts by 15.
  const float shift = top - out.lines.front().y;
  out.width = 0;
  for (PositionedLine& line : out.lines) {
    line.y += shift;
    line.baseline += shift;
    // Measured again because the widest line may be among those dropped.
    out.width = std::max(out.width, line.width);
  }
  out.height = used;
  return out;
}

const TextLayout& Text::LayoutIn(float width, float height) {
  // Whatever Compute reads has to be in this key; a new layout option left out of it would keep
  // showing the old layout.
  CacheKey key;
  key.text = text_;
  key.style = BaseStyle();
  key.width = width;
  key.height = height;
  key.anchor = alignment_;
  key.lineSpacing = lineSpacing_;
  key.wrap = horizontalOverflow_ == HorizontalOverflow::Wrap;
  key.truncate = verticalOverflow_ == VerticalOverflow::Truncate;
  key.rich = richText_;
  key.bestFit = bestFit_;
  key.minSize = minFontSize_;
  // Widths come from the measurer, so a new generation must miss the cache even when the text is
  // the same.
  key.measurer = UiServices::measurerGeneration();
  if (!cached_ || !(key == cacheKey_)) {
    // Computed before the key is moved away. The returned reference shows the new contents after a
    // later call with a different key.
    cache_ = Compute(key);
    cacheKey_ = std::move(key);
    cached_ = true;
  }
  return cache_;
}

const TextLayout& Text::layout() {
  const Rect r = GeometryOf(object()).local;
  return LayoutIn(r.w, r.h);
}

void Text::Draw(Painter& painter, const Rect& rect, float alpha) {
  if (text_.empty()) return;
  const float a = alpha * drawColor().a;
  if (a <= 0) return;
  const TextLayout& laid = LayoutIn(rect.w, rect.h);
  // Effects are painted first so that the text ends up on top of them.
  for (TextEffect* effect : object()->GetComponents<TextEffect>()) {
    if (!effect->enabled()) continue;
    const TextLayout copy = Recolored(laid, effect->effectColor());
    const Vec2 d = effect->distance();
    if (effect->outline()) {
      // Four diagonal copies: a distance of (1, 1) puts them one pixel off in both x and y,
      // towards each corner.
      painter.DrawText(copy, rect.x + d.x, rect.y + d.y, a);
      painter.DrawText(copy, rect.x - d.x, rect.y + d.y, a);
      painter.DrawText(copy, rect.x + d.x, rect.y - d.y, a);
      painter.DrawText(copy, rect.x - d.x, rect.y - d.y, a);
    } else {
      painter.DrawText(copy, rect.x + d.x, rect.y + d.y, a);
    }
  }
  painter.DrawText(laid, rect.x, rect.y, a);
}

Vec2 Text::preferredSize() {
  LayoutOptions options;
  options.wrap = false;
  // Only the width of this layout is used, so line spacing can be left out.
  const TextLayout unwrapped = LayoutText(runs(), options, UiServices::measurer());
  const Rect r = GeometryOf(object()).local;
  return {unwrapped.width, preferredHeightFor(r.w)};
}

float Text::preferredHeightFor(float width) {
  // Box height, truncation and best fit are left out: the result is the height the full text needs
  // at its set font size.
  LayoutOptions options;
  options.width = width;
  options.wrap = horizontalOverflow_ == HorizontalOverflow::Wrap;
  options.line_spacing = lineSpacing_;
  return LayoutText(runs(), options, UiServices::measurer()).height;
}

const engine::Properties<Text>& Text::Table() {
  static const engine::Properties<Text> table = engine::Including<Text>(
      GraphicTable(), {
      engine::Field<&Text::text_>("text", props::Codec{}),
      engine::Field<&Text::fontSize_>("fontSize", props::Codec{}),
      engine::Field<&Text::fontStyle_>("fontStyle", props::EnumCodec<kFontStyleNames>{}),
      engine::Field<&Text::alignment_>("alignment", props::EnumCodec<kAnchorNames>{}),
      engine::Field<&Text::richText_>("richText", props::Codec{}),
      engine::Field<&Text::lineSpacing_>("lineSpacing", props::Codec{}),
      engine::Field<&Text::horizontalOverflow_>("horizontalOverflow", props::EnumCodec<kHorizontalNames>{}),
      engine::Field<&Text::verticalOverflow_>("verticalOverflow", props::EnumCodec<kVerticalNames>{}),
      engine::Field<&Text::bestFit_>("bestFit", props::Codec{}),
      engine::Field<&Text::minFontSize_>("minFontSize", props::Codec{}),
                  });
  return table;
}

void Text::LoadProperties(const nlohmann::json& p) {
  engine::LoadProperties(Table(), *this, p);
}

nlohmann::json Text::SaveProperties() const { return engine::SaveProperties(Table(), *this); }

void TextEffect::SetEffectColor(const Color& c) {
  // An equal value returns early, so setting the same colour repeatedly does not mark the object
  // as changed.
  if (c == effectColor_) return;
  effectColor_ = c;
  if (engine::Object* o = object()) o->MarkDrawChanged();
}

void TextEffect::SetDistance(Vec2 d) {
  if (d == distance_) return;
  distance_ = d;
  // The distance is applied while drawing and is no part of the Text's cache key, so a redraw is
  // enough.
  if (engine::Object* o = object()) o->MarkDrawChanged();
}

const engine::Properties<TextEffect>& TextEffect::Table() {
  // Shadow and Outline share this table; which of the two is drawn depends on the class, not on a
  // property.
  static const engine::Properties<TextEffect> table{
      engine::Field<&TextEffect::effectColor_>("effectColor", props::Codec{}),
      engine::Field<&TextEffect::distance_>("distance", props::Codec{}),
  };
  return table;
}

void TextEffect::LoadProperties(const nlohmann::json& p) {
  engine::LoadProperties(Table(), *this, p);
}

nlohmann::json TextEffect::SaveProperties() const { return engine::SaveProperties(Table(), *this); }

}  // namespace ui
