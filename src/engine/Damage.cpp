/*
 * Tracks stale canvas areas as a few boxes that do not overlap. Add clips a box to the canvas,
 * drops it if one stored box already covers it, merges overlaps and then joins pairs until at most
 * kMaxBoxes remain. Once the whole canvas is marked, further boxes are ignored until Clear.
 */
#include "engine/Damage.h"

#include <algorithm>
#include <limits>

namespace engine {

PixelRect Union(const PixelRect& a, const PixelRect& b) {
    // An empty box must not count: its coordinates, such as 0, 0, would stretch the result.
    if (a.empty()) return b;
    if (b.empty()) return a;
    return PixelRect{std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

PixelRect Intersect(const PixelRect& a, const PixelRect& b) {
    PixelRect r{std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
    if (r.empty()) return PixelRect{};
    return r;
}

void DamageList::Add(PixelRect box) {
    if (all_) return;
    box = Intersect(box, canvas_);
    if (box.empty()) return;
    for (const PixelRect& b : boxes_) {
        if (b.Contains(box)) return;
    }
    boxes_.push_back(box);
    MergeOverlapping();
    while (boxes_.size() > kMaxBoxes) {
        // The pair whose union adds the fewest pixels not already covered.
        std::size_t best_i = 0;
        std::size_t best_j = 1;
        long long best = std::numeric_limits<long long>::max();
        for (std::size_t i = 0; i < boxes_.size(); ++i) {
            for (std::size_t j = i + 1; j < boxes_.size(); ++j) {
                // The stored boxes are disjoint here, so this is the number of extra pixels taken
                // in: 10x10 boxes at x 0 and x 20 in one row give 300 - 100 - 100 = 100.
                const long long growth = Union(boxes_[i], boxes_[j]).area() - boxes_[i].area() - boxes_[j].area();
                if (growth < best) {
                    best = growth;
                    best_i = i;
                    best_j = j;
                }
            }
        }
        boxes_[best_i] = Union(boxes_[best_i], boxes_[best_j]);
        boxes_.erase(boxes_.begin() + static_cast<std::ptrdiff_t>(best_j));
        // The joined box may now reach over others.
        MergeOverlapping();
    }
    if (boxes_.size() == 1 && boxes_.front() == canvas_) AddAll();
}

void DamageList::MergeOverlapping() {
    // A grown box can overlap one already passed, so a merge restarts the scan; this ends because
    // each merge removes a box.
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < boxes_.size() && !merged; ++i) {
            for (std::size_t j = i + 1; j < boxes_.size(); ++j) {
                if (!boxes_[i].Overlaps(boxes_[j])) continue;
                boxes_[i] = Union(boxes_[i], boxes_[j]);
                boxes_.erase(boxes_.begin() + static_cast<std::ptrdiff_t>(j));
                merged = true;
                break;
            }
        }
    }
}

void DamageList::AddAll() {
    all_ = true;
    boxes_.clear();
}

std::vector<PixelRect> DamageList::boxes() const {
    if (all_) return {canvas_};
    return boxes_;
}

long long DamageList::area() const {
    long long sum = 0;
    for (const PixelRect& b : boxes()) sum += b.area();
    return sum;
}

void DamageList::Clear() {
    all_ = false;
    boxes_.clear();
}

} // namespace engine
