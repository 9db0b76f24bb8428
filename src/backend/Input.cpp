/*
 * Fits the portrait canvas into a window at one scale and turns window positions into canvas
 * positions by undoing the shift and the scale.
 */
#include "backend/Input.h"

#include <algorithm>

namespace backend {

CanvasMapping::CanvasMapping(int window_width, int window_height) {
  // At least 1, so scale_ stays above zero and ToCanvas can divide by it.
  const float ww = static_cast<float>(std::max(1, window_width));
  const float wh = static_cast<float>(std::max(1, window_height));
  const float cw = static_cast<float>(Renderer::kCanvasWidth);
  const float ch = static_cast<float>(Renderer::kCanvasHeight);
  // The tighter side decides: a 1440 x 1280 window gives scale 1 and bars 360 wide.
  scale_ = std::min(ww / cw, wh / ch);
  const float w = cw * scale_;
  const float h = ch * scale_;
  viewport_ = ui::Rect{(ww - w) * 0.5f, (wh - h) * 0.5f, w, h};
}

void CanvasMapping::ToCanvas(float wx, float wy, float& cx, float& cy) const {
  cx = (wx - viewport_.x) / scale_;
  cy = (wy - viewport_.y) / scale_;
}

bool CanvasMapping::InsideCanvas(float cx, float cy) const {
  return cx >= 0 && cy >= 0 && cx < static_cast<float>(Renderer::kCanvasWidth) &&
         cy < static_cast<float>(Renderer::kCanvasHeight);
}

}  // namespace backend
