/*
 * Flattens the object tree into a list of graphics in drawing order and paints that list whole or
 * by region. CollectScene sorts the canvases into layers and walks each one, passing clip, alpha
 * and touch blocking down the tree; it relies on a layout that has already run. DrawnScene
 * compares such a list with the previous one and reports the pixels that changed. It also keeps
 * one pixel box per item, the form in which DrawRegion expects boxes so that it can skip what lies
 * outside its region.
 */
#include "ui/UiScene.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "ui/Canvas.h"
#include "ui/Graphic.h"
#include "ui/LayoutPass.h"
#include "ui/Mask.h"
#include "ui/Painter.h"
#include "ui/RectTransform.h"
#include "ui/UiComponent.h"
#include "ui/UiServices.h"

namespace ui {

namespace {

// One canvas that is drawn as a unit; treeIndex settles the order of canvases with equal sorting
// orders.
struct Layer {
  engine::Object* root;
  int order;
  int treeIndex;
};

// A canvas that starts a drawing layer: any enabled canvas outside canvases, an overriding one
// inside.
bool StartsLayer(const UiParts& parts, bool underCanvas) {
  return parts.canvas && parts.canvas->enabled() && (!underCanvas || parts.canvas->overrideSorting());
}

// Numbers the active objects parent first, with one counter for all top-level trees. At equal
// sorting order a nested canvas therefore has the higher number and is drawn over the canvas
// around it.
void FindLayers(engine::Object* o, bool underCanvas, int& index, std::vector<Layer>& out) {
  const int myIndex = index++;
  const UiParts& parts = PartsOf(*o);
  if (StartsLayer(parts, underCanvas)) out.push_back(Layer{o, parts.canvas->sortingOrder(), myIndex});
  // A disabled canvas does not count, so an enabled one below it can still start a layer without
  // overriding the sorting.
  const bool below = underCanvas || (parts.canvas && parts.canvas->enabled());
  for (int i = 0, n = o->childCount(); i < n; ++i) {
    engine::Object* child = o->GetChild(i);
    if (child->activeSelf()) FindLayers(child, below, index, out);
  }
}

// Clip, alpha and blocking are passed by value, so what a group or mask changes here holds for its
// subtree and not for its siblings.
void Visit(engine::Object* o, const UiParts& parts, const Geometry& g, bool clipped, Rect clip, float alpha, bool blocks,
           std::vector<SceneItem>& out) {
  if (parts.group && parts.group->enabled()) {
    alpha *= parts.group->alpha();
    blocks = blocks && parts.group->blocksRaycasts();
  }
  const Rect rect = g.world();
  Mask* mask = parts.mask && parts.mask->enabled() ? parts.mask : nullptr;
  // Only this object's graphics are skipped when outside the clip. The children are still visited,
  // since they may reach beyond their parent's rectangle.
  const bool visible = !clipped || !Intersect(rect, clip).empty();
  if (visible) {
    for (int i = 0; i < parts.graphicCount; ++i) {
      Graphic* graphic = parts.graphics[i];
      if (!graphic->enabled()) continue;
      SceneItem item;
      item.graphic = graphic;
      item.rect = rect;
      item.clip = clip;
      item.clipped = clipped;
      item.alpha = alpha;
      // A mask graphic that is not shown stays in the list, because it can still be hit by
      // touches.
      item.drawn = !(mask && !mask->showMaskGraphic());
      item.hittable = blocks && graphic->raycastTarget();
      out.push_back(item);
    }
  }
  // Applied after the object's own graphics, so a mask cuts only what is below it. Nested masks
  // narrow the clip: 0 to 100 and 50 to 150 leave 50 to 100.
  if (mask) {
    clip = clipped ? Intersect(clip, rect) : rect;
    clipped = true;
  }
  for (int i = 0, n = o->childCount(); i < n; ++i) {
    engine::Object* child = o->GetChild(i);
    if (!child->activeSelf()) continue;
    const UiParts& childParts = PartsOf(*child);
    if (StartsLayer(childParts, true)) continue;  // drawn as a canvas of its own
    Visit(child, childParts, ChildGeometry(g, *child, childParts.rect, false), clipped, clip, alpha, blocks, out);
  }
}

// Alpha and touch blocking that canvas groups above a nested canvas pass down to it.
void Inherited(engine::Object* root, float& alpha, bool& blocks) {
  for (engine::Object* o = root->parent(); o; o = o->parent()) {
    for (CanvasGroup* group : o->GetComponents<CanvasGroup>()) {
      if (!group->enabled()) continue;
      alpha *= group->alpha();
      blocks = blocks && group->blocksRaycasts();
    }
  }
}

}  // namespace

std::vector<SceneItem> CollectScene(engine::Engine& engine) {
  std::vector<Layer> layers;
  int index = 0;
  for (engine::Object* top : engine.TopLevelObjects()) {
    if (top->activeSelf()) FindLayers(top, false, index, layers);
  }
  std::stable_sort(layers.begin(), layers.end(), [](const Layer& a, const Layer& b) {
    if (a.order != b.order) return a.order < b.order;
    return a.treeIndex < b.treeIndex;
  });
  std::vector<SceneItem> out;
  for (const Layer& layer : layers) {
    float alpha = 1.0f;
    bool blocks = true;
    Inherited(layer.root, alpha, blocks);
    // Each layer starts without a clip, so masks above a nested overriding canvas do not cut it.
    Visit(layer.root, PartsOf(*layer.root), GeometryOf(layer.root), false, Rect{}, alpha, blocks, out);
  }
  return out;
}

namespace {
// The item paints every pixel of the canvas opaquely.
bool PaintsWholeCanvas(const SceneItem& item) {
  const Rect canvas{0, 0, kCanvasWidth, kCanvasHeight};
  // The intersection equals the canvas only when the rectangle covers it completely.
  if (!item.drawn || Intersect(item.rect, canvas) != canvas) return false;
  if (item.clipped && Intersect(item.clip, canvas) != canvas) return false;
  return item.graphic->PaintsOpaque(item.alpha);
}
}  // namespace

// Searches from the top, so the last opaque cover wins and everything before it can be skipped.
// Zero also means that none was found, so a caller that needs to know must test that item again.
std::size_t FirstVisibleItem(const std::vector<SceneItem>& items) {
  for (std::size_t i = items.size(); i-- > 0;) {
    if (PaintsWholeCanvas(items[i])) return i;
  }
  return 0;
}

namespace {

void DrawItem(const SceneItem& item, Painter& painter) {
  if (item.clipped) painter.PushClip(item.clip);
  // A graphic that fails with a standard exception is logged here, so the clip is still popped and
  // the next items are drawn.
  try {
    item.graphic->Draw(painter, item.rect, item.alpha);
  } catch (const std::exception& e) {
    engine::Log::Errorf("drawing {} failed: {}", item.graphic->DisplayText(), e.what());
  }
  if (item.clipped) painter.PopClip();
}

// Records where a graphic paints instead of painting.
class BoundsPainter : public Painter {
 public:
  void FillRect(const Rect& rect, const Color&) override { Add(rect); }
  void DrawSprite(const Sprite&, const Rect& rect, const SpriteStyle&) override { Add(rect); }
  void DrawText(const TextLayout& layout, float x, float y, float) override {
    for (const PositionedLine& line : layout.lines) {
      if (line.runs.empty()) continue;
      int size = 0;
      for (const TextRun& run : line.runs) size = std::max(size, run.style.size);
      // Glyphs reach past their advance and line (overhangs, tall fallback glyphs).
      const float m = static_cast<float>(size) * 0.5f + 2.0f;
      Add(Rect{x + line.x - m, y + line.y - m, line.width + 2 * m, line.height + 2 * m});
    }
  }
  // Clips are ignored while recording; DrawnPixels cuts the finished box instead.
  void PushClip(const Rect&) override {}
  void PopClip() override {}

  engine::PixelRect box;

 private:
  void Add(const Rect& r) { box = engine::Union(box, PixelsAround(r)); }
};

engine::PixelRect ClipPixels(const Rect& c) {
  if (c.empty()) return {};
  // Rounded outwards so that partly covered pixels count: a clip from 10.2 to 20.5 becomes 10 to
  // 21.
  return engine::PixelRect{static_cast<int>(std::floor(c.x)), static_cast<int>(std::floor(c.y)),
                           static_cast<int>(std::ceil(c.xMax())), static_cast<int>(std::ceil(c.yMax()))};
}

}  // namespace

engine::PixelRect DrawnPixels(const SceneItem& item) {
  if (!item.drawn) return {};
  BoundsPainter bounds;
  // The copy is marked as unclipped and drawn, and the graphic's own Draw runs against the
  // recorder, so the box follows what it really paints.
  DrawItem(SceneItem{item.graphic, item.rect, {}, false, item.alpha, true, false}, bounds);
  return item.clipped ? engine::Intersect(bounds.box, ClipPixels(item.clip)) : bounds.box;
}

// An unchanged item keeps its pixel box and adds no damage; a changed one damages both its old and
// its new box. The first call, a new measurer or sprite generation, or a changed drawing order
// damages everything.
void DrawnScene::Compare(const std::vector<SceneItem>& items, engine::DamageList& damage) {
  const std::uint64_t measurer = UiServices::measurerGeneration();
  const std::uint64_t sprites = UiServices::spriteGeneration();
  bool all = !valid_ || measurer != measurerGeneration_ || sprites != spriteGeneration_;
  std::vector<Entry> next;
  next.reserve(items.size());
  std::vector<bool> matched(entries_.size(), false);
  std::size_t lastMatched = 0;
  bool anyMatched = false;
  for (const SceneItem& item : items) {
    Entry e;
    e.graphic = item.graphic;
    e.stamp = item.graphic->object()->drawStamp();
    e.rect = item.rect;
    e.clip = item.clip;
    e.alpha = item.alpha;
    e.clipped = item.clipped;
    // Once everything is damaged the old entries no longer matter, so the remaining items are
    // measured anew.
    const auto found = all ? index_.end() : index_.find(item.graphic);
    const Entry* before = found == index_.end() ? nullptr : &entries_[found->second];
    if (before != nullptr) {
      // Two graphics that swapped places in the drawing order overlap differently now.
      if (anyMatched && found->second < lastMatched) all = true;
      lastMatched = found->second;
      anyMatched = true;
      matched[found->second] = true;
    }
    const bool same = before != nullptr && before->stamp == e.stamp && before->rect == e.rect &&
                      before->alpha == e.alpha && before->clipped == e.clipped &&
                      (!e.clipped || before->clip == e.clip);
    if (!item.drawn) {
      e.pixels = {};
    } else if (same) {
      e.pixels = before->pixels;
    } else {
      e.pixels = DrawnPixels(item);
    }
    if (!all && !same) {
      // The old place must be repainted too, or the graphic would leave a trace where it was.
      if (before != nullptr) damage.Add(before->pixels);
      damage.Add(e.pixels);
    }
    next.push_back(e);
  }
  if (!all) {
    // Entries that no item matched have left the scene, and what was behind them has to be painted
    // again.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      if (!matched[i]) damage.Add(entries_[i].pixels);
    }
  }
  if (all) damage.AddAll();
  // Replaced only after the loops above, which still read the old entries through pointers and
  // indices.
  entries_ = std::move(next);
  index_.clear();
  pixels_.clear();
  pixels_.reserve(entries_.size());
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    index_.emplace(entries_[i].graphic, i);
    pixels_.push_back(entries_[i].pixels);
  }
  measurerGeneration_ = measurer;
  spriteGeneration_ = sprites;
  valid_ = true;
}

// The boxes in pixels must belong to the same list as items, index for index. All painting is
// clipped to the region, so an item that overlaps it is drawn in full without touching pixels
// outside.
void DrawRegion(const std::vector<SceneItem>& items, const std::vector<engine::PixelRect>& pixels,
                const engine::PixelRect& region, const Color& clear, Painter& painter) {
  if (region.empty()) return;
  const Rect box = RectOf(region);
  painter.PushClip(box);
  const std::size_t first = FirstVisibleItem(items);
  // Under an opaque paint of the whole canvas the clear would never be seen.
  if (first >= items.size() || !PaintsWholeCanvas(items[first])) painter.FillRect(box, clear);
  for (std::size_t i = first; i < items.size(); ++i) {
    if (!items[i].drawn || !pixels[i].Overlaps(region)) continue;
    DrawItem(items[i], painter);
  }
  painter.PopClip();
}

// Paints the full list without a clear, so pixels that no item covers keep what the painter had
// there.
void DrawScene(engine::Engine& engine, Painter& painter) {
  RunLayout(engine);
  const std::vector<SceneItem> items = CollectScene(engine);
  // What an opaque fill of the whole canvas covers is never seen.
  for (std::size_t i = FirstVisibleItem(items); i < items.size(); ++i) {
    if (items[i].drawn) DrawItem(items[i], painter);
  }
}

}  // namespace ui
