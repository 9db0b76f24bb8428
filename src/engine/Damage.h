#pragma once

#include <cstddef>
#include <vector>

namespace engine {

// The canvas every scene draws on, in pixels (portrait).
inline constexpr int kCanvasPixelWidth = 720;
inline constexpr int kCanvasPixelHeight = 1280;

// A rectangle of whole canvas pixels: [x0, x1) x [y0, y1).
struct PixelRect {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;

    bool empty() const { return x1 <= x0 || y1 <= y0; }
    long long area() const { return empty() ? 0 : static_cast<long long>(x1 - x0) * (y1 - y0); }
    bool Overlaps(const PixelRect& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    bool Contains(const PixelRect& o) const { return o.x0 >= x0 && o.y0 >= y0 && o.x1 <= x1 && o.y1 <= y1; }
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

PixelRect Union(const PixelRect& a, const PixelRect& b);
PixelRect Intersect(const PixelRect& a, const PixelRect& b);

// The parts of the canvas whose pixels are out of date: the old and the new place of every
// graphic that changed, moved, came or went since the canvas was last drawn. A change the drawing
// cannot place (a new draw order, a new font, a lost canvas) damages the whole canvas. Boxes that
// overlap merge, and a few boxes at most are kept (the two whose union grows least merge), so
// drawing them costs a handful of passes over the scene.
class DamageList {
public:
    static constexpr std::size_t kMaxBoxes = 6;

    explicit DamageList(PixelRect canvas = PixelRect{0, 0, kCanvasPixelWidth, kCanvasPixelHeight})
        : canvas_(canvas) {}

    void Add(PixelRect box);
    // Everything is out of date.
    void AddAll();
    bool all() const { return all_; }
    bool empty() const { return !all_ && boxes_.empty(); }
    const PixelRect& canvas() const { return canvas_; }
    // The boxes to draw (the whole canvas when all is out of date); they do not overlap.
    std::vector<PixelRect> boxes() const;
    // The pixels covered, for statistics.
    long long area() const;
    void Clear();

private:
    void MergeOverlapping();

    PixelRect canvas_;
    std::vector<PixelRect> boxes_;
    bool all_ = false;
};

} // namespace engine
