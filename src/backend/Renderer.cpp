/*
 * Reduces the text calls to DrawRuns, which wants a baseline, by working out where that baseline
 * lies for each line.
 */
#include "backend/Renderer.h"

#include <algorithm>

namespace backend {

void Renderer::DrawRunsAt(const ui::RunList& runs, float x, float top, float alpha) {
  float ascent = 0;
  // The largest ascent sets one baseline for mixed sizes, so the tallest run starts at top.
  for (const auto& run : runs) ascent = std::max(ascent, Ascent(run.style.size));
  DrawRuns(runs, x, top + ascent, alpha);
}

void Renderer::DrawText(const ui::TextLayout& layout, float x, float y, float alpha) {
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
