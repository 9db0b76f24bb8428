#include "backend/Renderer.h"

#include <algorithm>

namespace backend {

RectF Intersect(const RectF& a, const RectF& b) {
  const float x0 = std::max(a.x, b.x);
  const float y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.right(), b.right());
  const float y1 = std::min(a.bottom(), b.bottom());
  return RectF{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

void Renderer::DrawRunsAt(const ui::RunList& runs, float x, float top, float alpha) {
  float ascent = 0;
  for (const auto& run : runs) ascent = std::max(ascent, Ascent(run.style.size));
  DrawRuns(runs, x, top + ascent, alpha);
}

void Renderer::DrawLayout(const ui::TextLayout& layout, float x, float y, float alpha) {
  for (const auto& line : layout.lines) {
    if (line.runs.empty()) continue;
    DrawRuns(line.runs, x + line.x, y + line.baseline, alpha);
  }
}

void Renderer::DrawRichText(std::string_view rich_text, const ui::TextStyle& base, float x,
                            float top) {
  DrawRunsAt(ui::ParseRichText(rich_text, base), x, top);
}

}  // namespace backend
