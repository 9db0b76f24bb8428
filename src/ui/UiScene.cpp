#include "ui/UiScene.h"

#include <algorithm>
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

namespace ui {

namespace {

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

void FindLayers(engine::Object* o, bool underCanvas, int& index, std::vector<Layer>& out) {
  const int myIndex = index++;
  const UiParts& parts = PartsOf(*o);
  if (StartsLayer(parts, underCanvas)) out.push_back(Layer{o, parts.canvas->sortingOrder(), myIndex});
  const bool below = underCanvas || (parts.canvas && parts.canvas->enabled());
  for (int i = 0, n = o->childCount(); i < n; ++i) {
    engine::Object* child = o->GetChild(i);
    if (child->activeSelf()) FindLayers(child, below, index, out);
  }
}

void Visit(engine::Object* o, const UiParts& parts, const Geometry& g, bool clipped, Rect clip, float alpha, bool blocks,
           std::vector<SceneItem>& out) {
  if (parts.group && parts.group->enabled()) {
    alpha *= parts.group->alpha();
    blocks = blocks && parts.group->blocksRaycasts();
  }
  const Rect rect = g.world();
  Mask* mask = parts.mask && parts.mask->enabled() ? parts.mask : nullptr;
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
      item.drawn = !(mask && !mask->showMaskGraphic());
      item.hittable = blocks && graphic->raycastTarget();
      out.push_back(item);
    }
  }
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
    Visit(layer.root, PartsOf(*layer.root), GeometryOf(layer.root), false, Rect{}, alpha, blocks, out);
  }
  return out;
}

std::size_t FirstVisibleItem(const std::vector<SceneItem>& items) {
  const Rect canvas{0, 0, kCanvasWidth, kCanvasHeight};
  for (std::size_t i = items.size(); i-- > 0;) {
    const SceneItem& item = items[i];
    if (!item.drawn || Intersect(item.rect, canvas) != canvas) continue;
    if (item.clipped && Intersect(item.clip, canvas) != canvas) continue;
    if (item.graphic->PaintsOpaque(item.alpha)) return i;
  }
  return 0;
}

void DrawScene(engine::Engine& engine, Painter& painter) {
  RunLayout(engine);
  const std::vector<SceneItem> items = CollectScene(engine);
  // What an opaque fill of the whole canvas covers is never seen.
  for (std::size_t i = FirstVisibleItem(items); i < items.size(); ++i) {
    const SceneItem& item = items[i];
    if (!item.drawn) continue;
    if (item.clipped) painter.PushClip(item.clip);
    try {
      item.graphic->Draw(painter, item.rect, item.alpha);
    } catch (const std::exception& e) {
      engine::Log::Errorf("drawing {} failed: {}", item.graphic->DisplayText(), e.what());
    }
    if (item.clipped) painter.PopClip();
  }
}

}  // namespace ui
