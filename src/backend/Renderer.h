#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "backend/Sprite.h"
#include "ui/text/Color.h"
#include "ui/text/LineBreaker.h"
#include "ui/text/RichText.h"
#include "ui/text/TextLayout.h"

namespace backend {

// A rectangle in canvas pixels: origin top-left, y growing downwards.
struct RectF {
  float x = 0;
  float y = 0;
  float w = 0;
  float h = 0;

  float right() const { return x + w; }
  float bottom() const { return y + h; }
  bool Contains(float px, float py) const { return px >= x && py >= y && px < right() && py < bottom(); }
  friend bool operator==(const RectF&, const RectF&) = default;
};

// The overlap of two rectangles (empty: zero width or height).
RectF Intersect(const RectF& a, const RectF& b);

// How an image's picture is cut to show a fraction (progress bars, cool-down wheels).
enum class FillMethod {
  None,
  Horizontal,  // origin 0: from the left edge, 1: from the right
  Vertical,    // origin 0: from the bottom edge, 1: from the top
  Radial360,   // origin 0: bottom, 1: right, 2: top, 3: left; sweeps clockwise or not
};

enum class ImageType {
  Simple,  // the whole picture stretched over the rectangle
  Sliced,  // the sprite's border keeps its size, the middle stretches
};

struct ImageStyle {
  ui::Color tint = ui::colors::kWhite;  // multiplies the picture, alpha included
  ImageType type = ImageType::Simple;
  FillMethod fill = FillMethod::None;
  float fill_amount = 1.0f;  // 0..1
  int fill_origin = 0;
  bool fill_clockwise = true;
  bool preserve_aspect = false;  // Simple: fit the picture inside the rectangle, centred
};

// Text textures made and reused so far.
struct TextCacheStats {
  std::uint64_t hits = 0;
  std::uint64_t misses = 0;
  std::uint64_t evictions = 0;
  std::size_t entries = 0;
  std::size_t bytes = 0;

  double HitRate() const {
    const auto total = hits + misses;
    return total == 0 ? 0.0 : static_cast<double>(hits) / static_cast<double>(total);
  }
};

// Draws one frame of the 720 x 1280 portrait canvas. The window renderer shows the canvas scaled
// into its window; the headless renderer keeps it in memory for screenshots. Text metrics come
// from the same font that draws, so layouts measured here match what is drawn.
class Renderer : public ui::TextMeasurer {
 public:
  static constexpr int kCanvasWidth = 720;
  static constexpr int kCanvasHeight = 1280;

  ~Renderer() override = default;

  virtual void BeginFrame(ui::Color clear) = 0;
  // Ends the frame: shows it (window) or keeps it for a screenshot (headless).
  virtual void EndFrame() = 0;

  virtual void FillRect(const RectF& rect, ui::Color color) = 0;
  virtual void DrawRect(const RectF& rect, ui::Color color, float thickness = 1.0f) = 0;
  virtual void DrawSprite(const Sprite& sprite, const RectF& rect, const ImageStyle& style) = 0;

  // Draws runs on one line starting at x, glyphs sitting on `baseline`; `alpha` multiplies the
  // runs' own alpha (fading groups).
  virtual void DrawRuns(const ui::RunList& runs, float x, float baseline, float alpha = 1.0f) = 0;
  // Runs on one line whose top edge is `top` (the baseline is the largest font's ascent below).
  void DrawRunsAt(const ui::RunList& runs, float x, float top, float alpha = 1.0f);
  // A laid-out text whose box has its top-left corner at (x, y).
  void DrawLayout(const ui::TextLayout& layout, float x, float y, float alpha = 1.0f);
  // Parses rich text and draws it as one line at (x, top).
  void DrawRichText(std::string_view rich_text, const ui::TextStyle& base, float x, float top);

  // Clipping nests: each pushed rectangle is intersected with the one in force.
  virtual void PushClip(const RectF& rect) = 0;
  virtual void PopClip() = 0;

  virtual TextCacheStats textCacheStats() const = 0;
  virtual void ResetTextCacheStats() = 0;

  // Writes the canvas of the last finished frame as a PNG; false (and a log line) on failure.
  virtual bool SaveScreenshot(const std::string& png_path) = 0;
  // The canvas pixel at (x, y) of the last finished frame, 0xRRGGBBAA (tests, diagnostics).
  virtual std::uint32_t ReadPixel(int x, int y) = 0;
};

}  // namespace backend
