#include "game/framework/ToastPlacement.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace framework {

namespace {

bool Overlaps(const ui::Rect& a, const ui::Rect& b) { return a.y < b.yMax() && b.y < a.yMax(); }

bool ClearOfAll(const ui::Rect& swept, const std::vector<ui::Rect>& keepClear) {
    return std::none_of(keepClear.begin(), keepClear.end(), [&](const ui::Rect& r) { return Overlaps(swept, r); });
}

// The labels' own height: the first and the ones stacked below it.
float StackHeight(const ToastBand& band) { return band.labelHeight * (1.0f + static_cast<float>(band.stacked)); }

struct Stretch {
    float top = 0.0f;
    float bottom = 0.0f;
};

// The stretches of rows between the rects to keep clear (and the canvas's edges).
std::vector<Stretch> ClearStretches(std::vector<ui::Rect> keepClear, float canvasHeight) {
    std::sort(keepClear.begin(), keepClear.end(), [](const ui::Rect& a, const ui::Rect& b) { return a.y < b.y; });
    std::vector<Stretch> stretches;
    float top = 0.0f;
    for (const ui::Rect& r : keepClear) {
        if (r.y > top) stretches.push_back({top, std::min(r.y, canvasHeight)});
        top = std::max(top, r.yMax());
    }
    if (top < canvasHeight) stretches.push_back({top, canvasHeight});
    return stretches;
}

// The path inside a stretch: the farthest rise it holds, at the start nearest the usual one.
std::optional<ToastPath> PathIn(const Stretch& s, const ToastBand& band) {
    const float rise = std::min(band.rise, s.bottom - s.top - StackHeight(band));
    if (rise < 0.0f) return std::nullopt;
    const float half = band.canvasHeight * 0.5f;
    // The label's middle lies between these: its rise above it, its stack below it.
    const float highest = s.top + band.labelHeight * 0.5f + rise;
    const float lowest = s.bottom - band.labelHeight * (0.5f + static_cast<float>(band.stacked));
    const float middle = std::clamp(half + kToastUsualStart, highest, lowest);
    return ToastPath{middle - half, rise};
}

} // namespace

ui::Rect SweptRows(const ToastPath& path, const ToastBand& band) {
    const float middle = band.canvasHeight * 0.5f + path.start;
    const float top = middle - band.labelHeight * 0.5f - path.rise;
    const float bottom = middle + band.labelHeight * (0.5f + static_cast<float>(band.stacked));
    return ui::Rect{0.0f, top, 1.0f, bottom - top};
}

ToastPath ToastPlace(const std::vector<ui::Rect>& keepClear, const ToastBand& band) {
    // Below the middle as usual, low on the screen, high on the screen.
    const float half = band.canvasHeight * 0.5f;
    const std::array<float, 3> starts{kToastUsualStart, half - band.labelHeight * (1.5f + band.stacked),
                                      -half + band.rise + band.labelHeight};
    for (float start : starts) {
        const ToastPath path{start, band.rise};
        if (ClearOfAll(SweptRows(path, band), keepClear)) return path;
    }
    std::optional<ToastPath> best;
    for (const Stretch& s : ClearStretches(keepClear, band.canvasHeight)) {
        const std::optional<ToastPath> path = PathIn(s, band);
        if (!path) continue;
        const bool farther = !best || path->rise > best->rise;
        const bool nearer = best && path->rise == best->rise &&
                            std::abs(path->start - kToastUsualStart) < std::abs(best->start - kToastUsualStart);
        if (farther || nearer) best = path;
    }
    return best ? *best : ToastPath{kToastUsualStart, band.rise};
}

float ToastStart(const std::optional<ui::Rect>& pressed, const ToastBand& band) {
    if (!pressed) return kToastUsualStart;
    return ToastStart(std::vector<ui::Rect>{*pressed}, band);
}

float ToastStart(const std::vector<ui::Rect>& keepClear, const ToastBand& band) {
    return ToastPlace(keepClear, band).start;
}

} // namespace framework
