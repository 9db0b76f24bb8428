#pragma once

#include "ui/Geometry.h"
#include "ui/Sprite.h"
#include "ui/text/Color.h"
#include "ui/text/TextLayout.h"

namespace ui {

// How an image shows its picture.
enum class ImageType {
  Simple,  // the whole picture stretched over the rectangle
  Sliced,  // the picture's border keeps its size, the middle stretches
  Tiled,   // drawn like Sliced (no tiling)
  Filled,  // only a fraction shows, see FillMethod
};

enum class FillMethod {
  Horizontal,  // origin 0: grows from the left edge, 1: from the right
  Vertical,    // origin 0: grows from the bottom edge, 1: from the top
  Radial90,    // drawn as Radial360
  Radial180,   // drawn as Radial360
  Radial360,   // origin 0: bottom, 1: right, 2: top, 3: left
};

struct SpriteStyle {
  Color tint = colors::kWhite;  // multiplies the picture, alpha included
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  float fillAmount = 1.0f;  // 0..1, for ImageType::Filled
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool preserveAspect = false;  // Simple and Filled: fit the picture inside, centred
};

// What the widgets draw with; the backend implements it over its renderer. Rectangles are in
// canvas pixels (origin top-left, y down). Clips nest: each pushed rectangle is intersected with
// the clip in force.
class Painter {
 public:
  virtual ~Painter() = default;

  virtual void FillRect(const Rect& rect, const Color& color) = 0;
  virtual void DrawSprite(const Sprite& sprite, const Rect& rect, const SpriteStyle& style) = 0;
  // A laid-out text whose box has its top-left corner at (x, y); `alpha` multiplies the runs'
  // own alpha.
  virtual void DrawText(const TextLayout& layout, float x, float y, float alpha) = 0;
  virtual void PushClip(const Rect& rect) = 0;
  virtual void PopClip() = 0;
};

}  // namespace ui
