#pragma once

#include <cstddef>
#include <vector>

#include "ui/Geometry.h"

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

}  // namespace ui
