/*
 * Scrolls a content rectangle inside a viewport by drags, the wheel, inertia or calls from code.
 * Resolve finds both objects once. Drag, wheel and inertia steps pass through ScrollBy, which
 * corrects them with ClampOffset, and MoveContent then shifts the content's anchored position and
 * fires onValueChanged. MoveContent also adds each shift to movedThisFrame_, from which
 * OnLateFrame measures the drag speed that carries the content on after release.
 */
#include "ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "ui/Mask.h"
#include "ui/ObjectPath.h"
#include "ui/PropertyReader.h"
#include "ui/RectTransform.h"

namespace ui {

namespace {

// The order must follow MovementType's values, since the codec casts the index: "Elastic" is read
// as value 1.
const char* const kMovementNames[] = {"Unrestricted", "Elastic", "Clamped"};

// How far content spanning [cMin, cMax] must move to cover the view [vMin, vMax]; content
// smaller than the view is held at the side its pivot names.
float AxisOffset(float cMin, float cMax, float vMin, float vMax, float pivot) {
  const float size = cMax - cMin;
  const float viewSize = vMax - vMin;
  // Short content is first widened to the view's size around its pivot: content 10..50 in view
  // 0..100 with pivot 0 counts as 10..110, so the result is -10; with pivot 1 it counts as -50..50
  // and moves by 50.
  if (size < viewSize) {
    const float excess = viewSize - size;
    cMin -= excess * pivot;
    cMax += excess * (1 - pivot);
  }
  if (cMax < vMax) return vMax - cMax;
  if (cMin > vMin) return vMin - cMin;
  return 0;
}

}  // namespace

void ScrollRect::Resolve() {
  if (resolved_ || !object()) return;
  // Set before the search, so a lookup that finds nothing is not repeated.
  resolved_ = true;
  engine::Object* view = viewportPath_.empty() ? object()->Find("Viewport") : ResolveObjectPath(object(), viewportPath_);
  if (!view) view = object();
  viewport_ = view;
  if (!content_) {
    engine::Object* c = nullptr;
    if (!contentPath_.empty()) {
      c = ResolveObjectPath(object(), contentPath_);
    } else {
      c = view->Find("Content");
      if (!c) c = view->FirstChild();
    }
    content_ = c ? RectTransform::Of(c) : nullptr;
  }
}

RectTransform* ScrollRect::content() {
  Resolve();
  return content_.get();
}

void ScrollRect::SetContent(RectTransform* content) {
  // Resolving first keeps a later Resolve from replacing a null content with one it finds.
  Resolve();
  content_ = content;
}

RectTransform* ScrollRect::viewport() {
  Resolve();
  return viewport_ ? RectTransform::Of(viewport_.get()) : nullptr;
}

Vec2 ScrollRect::ClampOffset(Vec2 delta) {
  RectTransform* c = content();
  if (!c || !viewport_ || movementType_ == MovementType::Unrestricted) return {0, 0};
  const Rect view = WorldRect(viewport_.get());
  Rect r = c->worldRect();
  // Tests the content as if it had already moved: for tall content whose top is flush with the
  // view, delta 30 gives -30, which cancels the step in ScrollBy. Elastic takes the same path as
  // Clamped.
  r.x += delta.x;
  r.y += delta.y;
  const Vec2 pivot = c->pivot();
  Vec2 out;
  if (horizontal_) out.x = AxisOffset(r.x, r.xMax(), view.x, view.xMax(), pivot.x);
  if (vertical_) out.y = AxisOffset(r.y, r.yMax(), view.y, view.yMax(), pivot.y);
  return out;
}

void ScrollRect::MoveContent(Vec2 offset) {
  RectTransform* c = content();
  if (!c || (offset.x == 0 && offset.y == 0)) return;
  engine::Object* parent = c->object()->parent();
  const Vec2 scale = parent ? GeometryOf(parent).scale : Vec2{1, 1};
  const Vec2 a = c->anchoredPosition();
  c->SetAnchoredPosition({a.x + (scale.x != 0 ? offset.x / scale.x : 0), a.y + (scale.y != 0 ? offset.y / scale.y : 0)});
  movedThisFrame_ += offset;
  onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::ScrollBy(Vec2 offset) {
  if (!horizontal_) offset.x = 0;
  if (!vertical_) offset.y = 0;
  if (movementType_ != MovementType::Unrestricted) offset += ClampOffset(offset);
  MoveContent(offset);
}

void ScrollRect::Clamp() {
  if (movementType_ == MovementType::Unrestricted) return;
  const Vec2 offset = ClampOffset({0, 0});
  if (offset.x != 0 || offset.y != 0) {
    MoveContent(offset);
    if (offset.x != 0) velocity_.x = 0;
    if (offset.y != 0) velocity_.y = 0;
  }
}

Vec2 ScrollRect::normalizedPosition() {
  RectTransform* c = content();
  if (!c || !viewport_) return {0, 1};
  const Rect view = WorldRect(viewport_.get());
  const Rect r = c->worldRect();
  Vec2 n{0, 1};
  const float hiddenX = r.w - view.w;
  if (hiddenX > 0) n.x = std::clamp((view.x - r.x) / hiddenX, 0.0f, 1.0f);
  const float hiddenY = r.h - view.h;
  // y is flipped so that 1 is the top: a 300 high content starting 50 above the top of a 100 high
  // view has 200 hidden, and 1 - 50 / 200 gives 0.75.
  if (hiddenY > 0) n.y = std::clamp(1 - (view.y - r.y) / hiddenY, 0.0f, 1.0f);
  return n;
}

void ScrollRect::SetNormalizedPosition(Vec2 n) {
  RectTransform* c = content();
  if (!c || !viewport_) return;
  const Rect view = WorldRect(viewport_.get());
  const Rect r = c->worldRect();
  Vec2 offset;
  const float hiddenX = r.w - view.w;
  if (hiddenX > 0) offset.x = (view.x - std::clamp(n.x, 0.0f, 1.0f) * hiddenX) - r.x;
  const float hiddenY = r.h - view.h;
  if (hiddenY > 0) offset.y = (view.y - (1 - std::clamp(n.y, 0.0f, 1.0f)) * hiddenY) - r.y;
  velocity_ = {0, 0};
  MoveContent(offset);
}

void ScrollRect::SetHorizontalNormalizedPosition(float n) { SetNormalizedPosition({n, normalizedPosition().y}); }

void ScrollRect::SetVerticalNormalizedPosition(float n) { SetNormalizedPosition({normalizedPosition().x, n}); }

void ScrollRect::OnBeginDrag(const PointerEvent&) {
  dragging_ = true;
  velocity_ = {0, 0};
}

void ScrollRect::OnDrag(const PointerEvent& e) { ScrollBy(e.delta); }

void ScrollRect::OnEndDrag(const PointerEvent&) { dragging_ = false; }

void ScrollRect::OnScroll(const PointerEvent&, Vec2 delta) {
  Vec2 offset{-delta.x * scrollSensitivity_, delta.y * scrollSensitivity_};
  if (!vertical_ && horizontal_ && offset.x == 0) offset.x = offset.y;  // a wheel scrolls a row sideways
  velocity_ = {0, 0};
  ScrollBy(offset);
}

void ScrollRect::OnCreated() {
  Resolve();
  if (viewport_ && !viewport_->GetComponent<Mask>()) viewport_->AddComponent<Mask>();
}

void ScrollRect::OnHidden() {
  dragging_ = false;
  velocity_ = {0, 0};
}

void ScrollRect::OnLateFrame() {
  const float dt = engine().unscaledDeltaTime();
  // Besides avoiding a division by zero, leaving early keeps movedThisFrame_ for the next frame
  // that has a duration.
  if (dt <= 0) return;
  if (dragging_) {
    const Vec2 measured{movedThisFrame_.x / dt, movedThisFrame_.y / dt};
    // Velocity moves part of the way to the measured speed, which smooths uneven drags: at dt 0.02
    // it goes a fifth of the way.
    const float t = std::min(1.0f, dt * 10.0f);
    velocity_ = {velocity_.x + (measured.x - velocity_.x) * t, velocity_.y + (measured.y - velocity_.y) * t};
  } else if (inertia_ && (velocity_.x != 0 || velocity_.y != 0)) {
    const Vec2 step{velocity_.x * dt, velocity_.y * dt};
    // Asked before the move, because once ScrollBy has applied the corrected step no correction
    // would be left to show that an edge was hit.
    const Vec2 stop = movementType_ == MovementType::Unrestricted ? Vec2{} : ClampOffset(step);
    ScrollBy(step);
    // Raising the rate to dt makes the slowdown independent of the frame rate: a rate of 0.25
    // halves the speed in half a second.
    const float keep = std::pow(decelerationRate_, dt);
    velocity_ = {stop.x != 0 ? 0.0f : velocity_.x * keep, stop.y != 0 ? 0.0f : velocity_.y * keep};
    if (std::abs(velocity_.x) < 1) velocity_.x = 0;
    if (std::abs(velocity_.y) < 1) velocity_.y = 0;
  } else {
    velocity_ = {0, 0};
  }
  movedThisFrame_ = {0, 0};
}

const engine::Properties<ScrollRect>& ScrollRect::Table() {
  static const engine::Properties<ScrollRect> table{
      engine::Field<&ScrollRect::contentPath_>("content", props::Codec{}),
      engine::Field<&ScrollRect::viewportPath_>("viewport", props::Codec{}),
      engine::Field<&ScrollRect::horizontal_>("horizontal", props::Codec{}),
      engine::Field<&ScrollRect::vertical_>("vertical", props::Codec{}),
      engine::Field<&ScrollRect::movementType_>("movementType", props::EnumCodec<kMovementNames>{}),
      engine::Field<&ScrollRect::inertia_>("inertia", props::Codec{}),
      engine::Field<&ScrollRect::decelerationRate_>("decelerationRate", props::Codec{}),
      engine::Field<&ScrollRect::scrollSensitivity_>("scrollSensitivity", props::Codec{}),
  };
  return table;
}

// The paths must be loaded before the first Resolve on an object, which reads them once.
void ScrollRect::LoadProperties(const nlohmann::json& p) {
  engine::LoadProperties(Table(), *this, p);
}

nlohmann::json ScrollRect::SaveProperties() const { return engine::SaveProperties(Table(), *this); }

}  // namespace ui
