#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "ui/Graphic.h"
#include "ui/text/RichText.h"
#include "ui/text/TextLayout.h"

namespace ui {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
enum class HorizontalOverflow { Wrap, Overflow };
enum class VerticalOverflow { Truncate, Overflow };

// A text label. Lines break at "\n" and, when horizontalOverflow is Wrap, at the rectangle's
// width by the toolkit's own line breaking (any CJK character boundary, spaces between Latin
// words, closing punctuation never starts a line). With richText the colour, size, bold and
// italic tags take effect (<color=red>...</color>, <color=#RRGGBB>, <size=30>, <b>, <i>).
// The colour's alpha fades the whole text, tagged spans included.
class Text : public Graphic {
 public:
  Text();

  const std::string& text() const { return text_; }
  void SetText(std::string text);
  int fontSize() const { return fontSize_; }
  void SetFontSize(int size) { Assign(fontSize_, size); }
  FontStyle fontStyle() const { return fontStyle_; }
  void SetFontStyle(FontStyle s) { Assign(fontStyle_, s); }
  TextAnchor alignment() const { return alignment_; }
  void SetAlignment(TextAnchor a) { Assign(alignment_, a); }
  bool richText() const { return richText_; }
  void SetRichText(bool v) { Assign(richText_, v); }
  float lineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float v) { Assign(lineSpacing_, v); }
  HorizontalOverflow horizontalOverflow() const { return horizontalOverflow_; }
  void SetHorizontalOverflow(HorizontalOverflow v) { Assign(horizontalOverflow_, v); }
  // One line that fits the width: the size steps down to minFontSize, and what still does not
  // fit is cut with "…" (names and other one-line labels; never wraps).
  bool bestFit() const { return bestFit_; }
  void SetBestFit(bool v) { Assign(bestFit_, v); }
  int minFontSize() const { return minFontSize_; }
  void SetMinFontSize(int size) { Assign(minFontSize_, size); }
  VerticalOverflow verticalOverflow() const { return verticalOverflow_; }
  void SetVerticalOverflow(VerticalOverflow v) { Assign(verticalOverflow_, v); }

  // The text without its rich-text tags (what a player reads).
  std::string visibleText() const;
  // The styled runs of the text.
  RunList runs() const;
  // The text as it is placed in a box of that size (cached while nothing changes).
  const TextLayout& LayoutIn(float width, float height);
  // The text placed in its current rectangle.
  const TextLayout& layout();

  void Draw(Painter& painter, const Rect& rect, float alpha) override;
  // Width: the widest line without wrapping; height: the height wrapped at the current width.
  Vec2 preferredSize() override;
  float preferredHeightFor(float width) override;

  void LoadProperties(const nlohmann::json& p);
  nlohmann::json SaveProperties() const;
  // The template properties, both directions (engine/Properties.h).
  static const engine::Properties<Text>& Table();

 private:
  TextStyle BaseStyle() const;
  struct CacheKey {
    std::string text;
    TextStyle style;
    float width = 0;
    float height = 0;
    TextAnchor anchor = TextAnchor::UpperLeft;
    float lineSpacing = 1;
    bool wrap = true;
    bool truncate = false;
    bool rich = true;
    bool bestFit = false;
    int minSize = 0;
    std::uint64_t measurer = 0;
    bool operator==(const CacheKey&) const = default;
  };
  TextLayout Compute(const CacheKey& key) const;
  TextLayout FitOneLine(const CacheKey& key) const;

  std::string text_;
  int fontSize_ = 24;
  FontStyle fontStyle_ = FontStyle::Normal;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  bool richText_ = true;
  float lineSpacing_ = 1.0f;
  HorizontalOverflow horizontalOverflow_ = HorizontalOverflow::Wrap;
  VerticalOverflow verticalOverflow_ = VerticalOverflow::Overflow;
  bool bestFit_ = false;
  int minFontSize_ = 14;

  bool cached_ = false;
  CacheKey cacheKey_;
  TextLayout cache_;
};

// A coloured copy drawn under the text of the Text on the same object: Shadow draws one copy
// offset by `distance` (canvas pixels, y down), Outline four copies around it.
class TextEffect : public engine::Component {
 public:
  const Color& effectColor() const { return effectColor_; }
  void SetEffectColor(const Color& c);
  Vec2 distance() const { return distance_; }
  void SetDistance(Vec2 d);
  virtual bool outline() const = 0;

  void LoadProperties(const nlohmann::json& p);
  nlohmann::json SaveProperties() const;
  // The template properties, both directions (engine/Properties.h).
  static const engine::Properties<TextEffect>& Table();

 private:
  Color effectColor_{0, 0, 0, 0.5f};
  Vec2 distance_{1, 1};
};

class Shadow : public TextEffect {
 public:
  bool outline() const override { return false; }
};

class Outline : public TextEffect {
 public:
  bool outline() const override { return true; }
};

}  // namespace ui
