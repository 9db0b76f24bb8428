#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Damage.h"

#include "backend/Sprite.h"
#include "ui/Geometry.h"
#include "ui/Painter.h"
#include "ui/text/Color.h"
#include "ui/text/LineBreaker.h"
#include "ui/text/RichText.h"
#include "ui/text/TextLayout.h"

namespace backend {

// Text textures made and reused so far.
struct TextCacheStats {
  std::uint64_t hits = 0;
  std::uint64_t misses = 0;
  std::uint64_t evictions = 0;
  std::size_t entries = 0;
  std::size_t bytes = 0;
  std::size_t widths = 0;  // text widths kept for layout

  double HitRate() const {
    const auto total = hits + misses;
    return total == 0 ? 0.0 : static_cast<double>(hits) / static_cast<double>(total);
  }
};

// Draws one frame of the 720 x 1280 portrait canvas: the widgets' painter and text measurer.
// The window renderer shows the canvas scaled into its window; the headless renderer keeps it
// in memory for screenshots. Text metrics come from the same font that draws, so layouts
// measured here match what is drawn. Rectangles are canvas pixels, origin top-left, y down.
class Renderer : public ui::Painter, public ui::TextMeasurer {
 public:
  static constexpr int kCanvasWidth = 720;
  static constexpr int kCanvasHeight = 1280;

  ~Renderer() override = default;

  // Starts a frame drawn from scratch: the canvas is cleared to `clear`.
  virtual void BeginFrame(const ui::Color& clear) = 0;
  // Ends the frame: shows it (window) or keeps it for a screenshot (headless).
  virtual void EndFrame() = 0;
  // Starts a frame drawn over the last one: the canvas keeps its pixels, and the caller draws
  // again (clipped) the boxes that changed.
  virtual void BeginUpdate() = 0;
  // Ends it: shows the given boxes of the canvas (the window); the rest of the picture stays.
  virtual void EndUpdate(const std::vector<engine::PixelRect>& shown) = 0;
  // Counts the frames drawn from scratch (BeginFrame): a canvas drawn over since the caller
  // last updated it no longer shows what the caller drew.
  std::uint64_t canvasEpoch() const { return canvas_epoch_; }

  // ui::Painter: FillRect, DrawSprite (pictures this backend loaded; others draw nothing),
  // DrawText, PushClip, PopClip. Radial90 and Radial180 fills are drawn as Radial360, Tiled as
  // Sliced.
  void DrawText(const ui::TextLayout& layout, float x, float y, float alpha) override;

  // An outline `thickness` pixels wide inside the rectangle.
  virtual void DrawRect(const ui::Rect& rect, const ui::Color& color, float thickness = 1.0f) = 0;
  // Draws runs on one line starting at x, glyphs sitting on `baseline`; `alpha` multiplies the
  // runs' own alpha (fading groups).
  virtual void DrawRuns(const ui::RunList& runs, float x, float baseline, float alpha = 1.0f) = 0;
  // Runs on one line whose top edge is `top` (the baseline is the largest font's ascent below).
  void DrawRunsAt(const ui::RunList& runs, float x, float top, float alpha = 1.0f);
  // Parses rich text and draws it as one line at (x, top).
  void DrawRichText(std::string_view rich_text, const ui::TextStyle& base, float x, float top);

  virtual TextCacheStats textCacheStats() const = 0;
  virtual void ResetTextCacheStats() = 0;

  // Writes the canvas of the last finished frame as a PNG; false (and a log line) on failure.
  virtual bool SaveScreenshot(const std::string& png_path) = 0;
  // The canvas pixel at (x, y) of the last finished frame, 0xRRGGBBAA (tests, diagnostics).
  virtual std::uint32_t ReadPixel(int x, int y) = 0;

 protected:
  std::uint64_t canvas_epoch_ = 0;
};

}  // namespace backend
