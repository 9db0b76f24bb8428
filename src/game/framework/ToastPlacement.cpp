#include "game/framework/ToastPlacement.h"

#include <algorithm>
#include <array>

namespace framework {

namespace {

// The rows of the canvas a label starting at `start` passes over.
ui::Rect Swept(float start, const ToastBand& band) {
    const float middle = band.canvasHeight * 0.5f + start;
    const float top = middle - band.labelHeight * 0.5f - band.rise;
    const float bottom = middle + band.labelHeight * (0.5f + static_cast<float>(band.stacked));
    return ui::Rect{0.0f, top, 1.0f, bottom - top};
}

bool Overlaps(const ui::Rect& a, const ui::Rect& b) { return a.y < b.yMax() && b.y < a.yMax(); }

} // namespace

float ToastStart(const std::optional<ui::Rect>& pressed, const ToastBand& band) {
    if (!pressed) return kToastUsualStart;
    return ToastStart(std::vector<ui::Rect>{*pressed}, band);
}

float ToastStart(const std::vector<ui::Rect>& keepClear, const ToastBand& band) {
    // Below the middle as usual, low on the screen, high on the screen.
    const float half = band.canvasHeight * 0.5f;
    const std::array<float, 3> starts{kToastUsualStart, half - band.labelHeight * (1.5f + band.stacked),
                                      -half + band.rise + band.labelHeight};
    for (float start : starts) {
        const ui::Rect swept = Swept(start, band);
        if (std::none_of(keepClear.begin(), keepClear.end(), [&](const ui::Rect& r) { return Overlaps(swept, r); })) {
            return start;
        }
    }
    return kToastUsualStart;
}

} // namespace framework
