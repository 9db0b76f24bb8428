#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/Damage.h"
#include "ui/Geometry.h"
#include "ui/text/Color.h"

namespace engine {
class Engine;
class Object;
}  // namespace engine

namespace ui {

class Graphic;
class Painter;

// One graphic of the scene in drawing order, with where it is and what clips it.
struct SceneItem {
  Graphic* graphic = nullptr;
  Rect rect;            // on the canvas
  Rect clip;            // valid when clipped
  bool clipped = false;
  float alpha = 1.0f;   // of the canvas groups above
  bool drawn = true;    // false for a mask graphic that is not shown
  bool hittable = true; // raycast target, and no canvas group above lets touches through
  bool Hit(Vec2 p) const { return hittable && rect.Contains(p) && (!clipped || clip.Contains(p)); }
};

// Every active, enabled graphic under a canvas, in drawing order (see Canvas for the order).
// Graphics wholly outside their clip are left out. Does not run the layout.
std::vector<SceneItem> CollectScene(engine::Engine& engine);

// The first item of a scene drawn in this order that can be seen: the last one that paints the
// whole canvas opaquely, or the first.
std::size_t FirstVisibleItem(const std::vector<SceneItem>& items);

// Runs the layout, then draws every canvas of the scene (from its first visible item).
void DrawScene(engine::Engine& engine, Painter& painter);

// The whole pixels that drawing the item may change: what its graphic paints, cut to its clip.
engine::PixelRect DrawnPixels(const SceneItem& item);

// What a canvas that keeps its pixels between frames shows: the scene as it was last drawn.
// Compare finds what changed since, as boxes of the canvas: the old and the new pixels of every
// graphic whose object changed (its draw stamp), that moved, was clipped or faded differently,
// came or went. A new draw order, a new font or picture source, or a canvas that lost its
// pixels damages the whole canvas.
class DrawnScene {
 public:
  // Adds what differs between `items` and the scene last drawn to `damage`, and takes `items`
  // as the scene the canvas shows once the damage is drawn.
  void Compare(const std::vector<SceneItem>& items, engine::DamageList& damage);
  // The canvas no longer shows the scene (a new canvas): the next Compare damages it all.
  void Forget() { valid_ = false; }
  // The drawn pixels of each item of the last compared scene, in its order.
  const std::vector<engine::PixelRect>& pixels() const { return pixels_; }

 private:
  struct Entry {
    const Graphic* graphic = nullptr;
    std::uint64_t stamp = 0;
    Rect rect;
    Rect clip;
    float alpha = 1.0f;
    bool clipped = false;
    engine::PixelRect pixels;
  };
  std::vector<Entry> entries_;
  std::unordered_map<const Graphic*, std::size_t> index_;
  std::vector<engine::PixelRect> pixels_;
  std::uint64_t measurerGeneration_ = 0;
  std::uint64_t spriteGeneration_ = 0;
  bool valid_ = false;
};

// Draws the box `region` of the canvas again: clears it to `clear` (unless the first visible item
// paints the whole canvas opaquely), then draws, clipped to it, the items (from the first visible
// one) whose drawn pixels reach into it. `pixels` holds the
// drawn pixels of each item (DrawnScene::pixels). Pixel for pixel what a full drawing shows there.
void DrawRegion(const std::vector<SceneItem>& items, const std::vector<engine::PixelRect>& pixels,
                const engine::PixelRect& region, const Color& clear, Painter& painter);

}  // namespace ui
