/*
 * Computes where a UI object's rectangle lies on the canvas and keeps the object's local position
 * in step with its anchors. GeometryOf works down from the top and ChildGeometry syncs each object
 * against its parent, so even reading a rectangle can write local positions. Sync joins the two
 * ways to move a widget: it adds any change of the local position since syncedLocal_ to anchored_,
 * then writes back the position that the anchors give. The Set methods change fields and end in
 * Apply, which runs that step when there is an object.
 */
#include "ui/RectTransform.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "engine/Object.h"
#include "ui/Canvas.h"
#include "ui/PropertyReader.h"

namespace ui {

namespace {

Vec2 Mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }

// Anchor presets of the templates: the anchor point on each axis, or stretch (-1).
struct Preset {
  const char* name;
  float x;
  float y;
};
constexpr Preset kPresets[] = {
    {"top-left", 0, 0},         {"top", 0.5f, 0},         {"top-right", 1, 0},
    {"left", 0, 0.5f},          {"center", 0.5f, 0.5f},   {"right", 1, 0.5f},
    {"bottom-left", 0, 1},      {"bottom", 0.5f, 1},      {"bottom-right", 1, 1},
    {"stretch", -1, -1},        {"stretch-top", -1, 0},   {"stretch-middle", -1, 0.5f},
    {"stretch-bottom", -1, 1},  {"stretch-left", 0, -1},  {"stretch-center", 0.5f, -1},
    {"stretch-right", 1, -1},
};

}  // namespace

Vec2 RectTransform::anchoredPosition() {
  if (object()) Apply();
  return anchored_;
}

void RectTransform::SetAnchorMin(Vec2 v) {
  // The watch compares placements when it goes out of scope, after Apply, so it must be created
  // before the first field changes.
  const PlacementWatch watch(*this);
  anchorMin_ = v;
  Apply();
}

void RectTransform::SetAnchorMax(Vec2 v) {
  const PlacementWatch watch(*this);
  anchorMax_ = v;
  Apply();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  const PlacementWatch watch(*this);
  anchorMin_ = min;
  anchorMax_ = max;
  Apply();
}

void RectTransform::SetPivot(Vec2 v) {
  // anchored_ stays as it is, so the rectangle shifts around the pivot's place: with equal anchors
  // and width 100, going from pivot x 0 to 1 moves it 100 units left.
  const PlacementWatch watch(*this);
  pivot_ = v;
  Apply();
}

void RectTransform::SetSizeDelta(Vec2 v) {
  const PlacementWatch watch(*this);
  sizeDelta_ = v;
  Apply();
}

void RectTransform::SetAnchoredPosition(Vec2 v) {
  const PlacementWatch watch(*this);
  if (object() && !synced_) {
    // An explicit position replaces whatever local position the object had.
    const engine::Vec3 lp = object()->localPosition();
    synced_ = true;
    syncedLocal_ = {lp.x, lp.y};
  } else if (object()) {
    Apply();  // take in moves made since the last sync, so they do not add to v
  }
  anchored_ = v;
  Apply();
}

Vec2 RectTransform::offsetMin() {
  const Vec2 a = anchoredPosition();
  return {a.x - sizeDelta_.x * pivot_.x, a.y - sizeDelta_.y * pivot_.y};
}

Vec2 RectTransform::offsetMax() {
  const Vec2 a = anchoredPosition();
  return {a.x + sizeDelta_.x * (1 - pivot_.x), a.y + sizeDelta_.y * (1 - pivot_.y)};
}

void RectTransform::SetOffsets(Vec2 topLeft, Vec2 bottomRight) {
  const PlacementWatch watch(*this);
  sizeDelta_ = bottomRight - topLeft;
  // The size must be set first, since the pivot's place depends on it: corners (10, 20) and (-10,
  // -20) with a centred pivot give sizeDelta (-20, -40) and position (0, 0).
  SetAnchoredPosition({topLeft.x + sizeDelta_.x * pivot_.x, topLeft.y + sizeDelta_.y * pivot_.y});
}

Rect RectTransform::rect() {
  if (!object()) return LocalRectFor({0, 0});
  return GeometryOf(object()).local;
}

void RectTransform::SetSize(Vec2 size) {
  const PlacementWatch watch(*this);
  engine::Object* parent = object() ? object()->parent() : nullptr;
  const Vec2 ps = parent ? GeometryOf(parent).local.size() : CanvasGeometry().local.size();
  // Inverts LocalRectFor: with anchors 0 and 1 across an 800 wide parent, a width of 760 needs
  // sizeDelta -40.
  sizeDelta_ = {size.x - (anchorMax_.x - anchorMin_.x) * ps.x, size.y - (anchorMax_.y - anchorMin_.y) * ps.y};
  Apply();
}

void RectTransform::SetWidth(float width) { SetSize({width, rect().h}); }

void RectTransform::SetHeight(float height) { SetSize({rect().w, height}); }

Rect RectTransform::worldRect() { return WorldRect(object()); }

void RectTransform::SetPivotPosition(Vec2 canvasPoint) {
  // Needs an object. The distance is in canvas pixels but anchored positions are in the parent's
  // units, so 50 pixels under a parent scale of 2 become 25; an axis with zero scale is not moved.
  engine::Object* parent = object()->parent();
  const Vec2 parentScale = parent ? GeometryOf(parent).scale : Vec2{1, 1};
  const Vec2 d = canvasPoint - GeometryOf(object()).origin;
  const Vec2 a = anchoredPosition();
  SetAnchoredPosition({a.x + (parentScale.x != 0 ? d.x / parentScale.x : 0),
                       a.y + (parentScale.y != 0 ? d.y / parentScale.y : 0)});
}

void RectTransform::PlaceInParent(const Rect& r) {
  anchorMin_ = {0, 0};
  anchorMax_ = {0, 0};
  sizeDelta_ = {r.w, r.h};
  SetAnchoredPosition({r.x + r.w * pivot_.x, r.y + r.h * pivot_.y});
}

void RectTransform::PlaceInParent(const Rect& r, const Rect& parentLocal) {
  Sync(parentLocal);  // take in moves made since the last sync, so they do not add to r
  anchorMin_ = {0, 0};
  anchorMax_ = {0, 0};
  sizeDelta_ = {r.w, r.h};
  anchored_ = {r.x + r.w * pivot_.x, r.y + r.h * pivot_.y};
  Sync(parentLocal);
}

RectTransform* RectTransform::Of(engine::Object* object) {
  if (!object) return nullptr;
  return object->GetOrAddComponent<RectTransform>();
}

void RectTransform::OnCreated() { Apply(); }

void RectTransform::Sync(const Rect& parentLocal) {
  engine::Object* o = object();
  const engine::Vec3 lp = o->localPosition();
  const Vec2 current{lp.x, lp.y};
  // With syncedLocal_ at (10, 0), a local position of (15, 0) means that the object was moved by
  // 5, so anchored_.x grows by 5. Before the first sync the whole local position counts as the
  // move.
  if (synced_) {
    anchored_ += current - syncedLocal_;
  } else {
    anchored_ += current;
    synced_ = true;
  }
  // The reference point lies between the anchors at the pivot's fraction. With parent x -400,
  // width 800 and anchors 0 and 1, pivot 0.5 gives 0; with both anchors at 0 it is -400.
  const float refX = parentLocal.x + parentLocal.w * (anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x);
  const float refY = parentLocal.y + parentLocal.h * (anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y);
  const Vec2 next{refX + anchored_.x, refY + anchored_.y};
  if (next.x != current.x || next.y != current.y) o->SetLocalPosition({next.x, next.y, lp.z});
  syncedLocal_ = next;
}

Rect RectTransform::LocalRectFor(Vec2 parentSize) const {
  const float w = parentSize.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x;
  const float h = parentSize.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y;
  return Rect{-w * pivot_.x, -h * pivot_.y, w, h};
}

void RectTransform::ForceFullCanvas() {
  anchorMin_ = {0, 0};
  anchorMax_ = {1, 1};
  sizeDelta_ = {0, 0};
  anchored_ = {0, 0};
  if (object()) {
    // Records the present local position as synced, so earlier moves of a root canvas are dropped
    // instead of joining anchored_.
    const engine::Vec3 lp = object()->localPosition();
    synced_ = true;
    syncedLocal_ = {lp.x, lp.y};
  }
}

void RectTransform::Apply() {
  engine::Object* o = object();
  if (!o) return;
  engine::Object* parent = o->parent();
  if (IsRootCanvas(*o)) {
    // Called for its side effects: it puts the root canvas in place, and the returned geometry is
    // not needed.
    ChildGeometry(parent ? GeometryOf(parent) : CanvasGeometry(), *o);
    return;
  }
  Sync(parent ? GeometryOf(parent).local : CanvasGeometry().local);
}

void RectTransform::LoadProperties(const nlohmann::json& p) {
  // The preset is read first so that the explicit keys below can override its anchors and pivot. A
  // stretched axis gets anchors 0 and 1, a centred pivot and no extra size.
  if (auto it = p.find("anchor"); it != p.end()) {
    const std::string name = it->get<std::string>();
    const Preset* preset = nullptr;
    for (const Preset& candidate : kPresets) {
      if (name == candidate.name) preset = &candidate;
    }
    if (!preset) throw std::invalid_argument("property \"anchor\": unknown preset \"" + name + "\"");
    anchorMin_ = {preset->x < 0 ? 0.0f : preset->x, preset->y < 0 ? 0.0f : preset->y};
    anchorMax_ = {preset->x < 0 ? 1.0f : preset->x, preset->y < 0 ? 1.0f : preset->y};
    pivot_ = {preset->x < 0 ? 0.5f : preset->x, preset->y < 0 ? 0.5f : preset->y};
    if (preset->x < 0) sizeDelta_.x = 0;
    if (preset->y < 0) sizeDelta_.y = 0;
  }
  props::Read(p, "anchorMin", anchorMin_);
  props::Read(p, "anchorMax", anchorMax_);
  props::Read(p, "pivot", pivot_);
  props::Read(p, "sizeDelta", sizeDelta_);
  props::Read(p, "size", sizeDelta_);
  props::Read(p, "anchoredPosition", anchored_);
  if (auto it = p.find("margins"); it != p.end()) {
    if (!it->is_array() || it->size() != 4) throw std::invalid_argument("property \"margins\": expected [l, t, r, b]");
    const float l = (*it)[0].get<float>(), t = (*it)[1].get<float>();
    const float r = (*it)[2].get<float>(), b = (*it)[3].get<float>();
    // Margins count from the parent's edges only when the anchors span it: [10, 20, 30, 40] with a
    // centred pivot gives sizeDelta (-40, -60) and position (-10, -10).
    sizeDelta_ = {-(l + r), -(t + b)};
    anchored_ = {l + sizeDelta_.x * pivot_.x, t + sizeDelta_.y * pivot_.y};
  }
  if (p.contains("offsetMin") || p.contains("offsetMax")) {
    // Starting from the current corners lets one of the two keys move its corner while the other
    // corner stays.
    Vec2 lo{anchored_.x - sizeDelta_.x * pivot_.x, anchored_.y - sizeDelta_.y * pivot_.y};
    Vec2 hi{anchored_.x + sizeDelta_.x * (1 - pivot_.x), anchored_.y + sizeDelta_.y * (1 - pivot_.y)};
    props::Read(p, "offsetMin", lo);
    props::Read(p, "offsetMax", hi);
    sizeDelta_ = hi - lo;
    anchored_ = {lo.x + sizeDelta_.x * pivot_.x, lo.y + sizeDelta_.y * pivot_.y};
  }
  // Written by SaveProperties for copies of live objects: the local position that goes with
  // the saved anchored position, so the copied position is not counted twice.
  if (auto it = p.find("syncedLocal"); it != p.end()) {
    syncedLocal_ = props::ReadVec2(*it, "syncedLocal");
    synced_ = true;
  }
}

nlohmann::json RectTransform::SaveProperties() const {
  nlohmann::json p = {
      {"anchorMin", props::WriteVec2(anchorMin_)},   {"anchorMax", props::WriteVec2(anchorMax_)},
      {"pivot", props::WriteVec2(pivot_)},           {"sizeDelta", props::WriteVec2(sizeDelta_)},
      {"anchoredPosition", props::WriteVec2(anchored_)},
  };
  if (synced_) p["syncedLocal"] = props::WriteVec2(syncedLocal_);
  return p;
}

// ---- geometry

Geometry CanvasGeometry() {
  Geometry g;
  g.origin = {0, 0};
  g.local = Rect{0, 0, kCanvasWidth, kCanvasHeight};
  g.scale = {1, 1};
  return g;
}

bool IsRootCanvas(const engine::Object& object) {
  if (!PartsOf(object).canvas) return false;
  for (const engine::Object* o = object.parent(); o; o = o->parent()) {
    if (PartsOf(*o).canvas) return false;
  }
  return true;
}

Geometry ChildGeometry(const Geometry& parent, engine::Object& object) {
  return ChildGeometry(parent, object, PartsOf(object).rect, IsRootCanvas(object));
}

Geometry ChildGeometry(const Geometry& parent, engine::Object& object, RectTransform* rt, bool rootCanvas) {
  Geometry g;
  if (rootCanvas) {
    // A root canvas covers the whole canvas whatever its own settings and its parents say.
    if (rt) rt->ForceFullCanvas();
    const Vec2 pv = rt ? rt->pivot() : Vec2{0, 0};
    const Vec2 origin{kCanvasWidth * pv.x, kCanvasHeight * pv.y};
    const engine::Vec3 lp = object.localPosition();
    // Solves the parent's mapping backwards for the wanted canvas point: origin 300 under a parent
    // at 100 with scale 2 needs local position 100.
    const Vec2 want{parent.scale.x != 0 ? (origin.x - parent.origin.x) / parent.scale.x : 0,
                    parent.scale.y != 0 ? (origin.y - parent.origin.y) / parent.scale.y : 0};
    if (lp.x != want.x || lp.y != want.y) object.SetLocalPosition({want.x, want.y, lp.z});
    // Repeated after the move so that syncedLocal_ holds the position just written; a later Sync
    // would otherwise take it for a move.
    if (rt) rt->ForceFullCanvas();
    g.origin = origin;
    g.local = Rect{-origin.x, -origin.y, kCanvasWidth, kCanvasHeight};
    g.scale = {1, 1};
    return g;
  }
  // Sync may change the local position, so it has to run before the position is read below.
  if (rt) rt->Sync(parent.local);
  const engine::Vec3 lp = object.localPosition();
  g.origin = parent.origin + Mul(Vec2{lp.x, lp.y}, parent.scale);
  if (rt) {
    const engine::Vec3 s = object.localScale();
    g.scale = Mul(parent.scale, Vec2{s.x, s.y});
    g.local = rt->LocalRectFor(parent.local.size());
  } else {
    g.scale = parent.scale;
    g.local = parent.local;
  }
  return g;
}

// Recurses to the top on each call and brings the ancestors' positions up to date on the way down;
// a caller that already holds the parent's geometry can use ChildGeometry instead.
Geometry GeometryOf(engine::Object* object) {
  if (!object) return CanvasGeometry();
  engine::Object* parent = object->parent();
  return ChildGeometry(parent ? GeometryOf(parent) : CanvasGeometry(), *object);
}

Rect WorldRect(engine::Object* object) { return GeometryOf(object).world(); }

}  // namespace ui
