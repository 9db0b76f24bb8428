/*
 * Turns a number in a range into anchors for a fill and a handle, and pointer positions back into
 * a number. Changes of value, range and rounding end in Set, which clamps, moves the visuals and
 * then tells listeners; a pointer gets there through SetFromPointer and SetNormalizedValue.
 * Loading instead writes the fields and clamps once without an event, and OnShown places the
 * visuals. Fill and handle are looked up together, when one of them is first needed.
 */
#include "ui/Slider.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "ui/ObjectPath.h"
#include "ui/PropertyReader.h"
#include "ui/RectTransform.h"

namespace ui {

namespace {
// Same order as the Direction enum; the two have to change together.
const char* const kDirectionNames[] = {"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"};
}

Slider::Slider() {
  // The game's bars show progress (experience, health, loading); a player moves one only when
  // its template makes it interactable. A bar that is not interactable keeps its colours.
  interactable_ = false;
  colors_.disabled = colors::kWhite;
}

float Slider::Clamp(float v) const {
  // The limits may come in reverse order, and std::clamp needs the lower one first: 10 and 0 give
  // the range 0 to 10.
  const float lo = std::min(minValue_, maxValue_);
  const float hi = std::max(minValue_, maxValue_);
  v = std::clamp(v, lo, hi);
  if (wholeNumbers_) v = std::round(v);
  return v;
}

void Slider::Set(float v, bool notify) {
  const float next = Clamp(v);
  if (next == value_) {
    // An unchanged value still moves the visuals, because a new limit changes its fraction: 5 is
    // half of 0..10 but a quarter of 0..20.
    UpdateVisuals();
    return;
  }
  value_ = next;
  UpdateVisuals();
  // Listeners run last, so one that reads the slider finds the new value and anchors in place.
  if (notify) onValueChanged.Invoke(value_);
}

void Slider::SetMinValue(float v) {
  minValue_ = v;
  Set(value_, true);
}

void Slider::SetMaxValue(float v) {
  maxValue_ = v;
  Set(value_, true);
}

void Slider::SetWholeNumbers(bool v) {
  wholeNumbers_ = v;
  Set(value_, true);
}

void Slider::SetDirection(Direction d) {
  direction_ = d;
  UpdateVisuals();
}

float Slider::normalizedValue() const {
  // An empty range would divide by zero; it counts as the start of the bar.
  if (maxValue_ == minValue_) return 0;
  return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float n) { SetValue(minValue_ + (maxValue_ - minValue_) * n); }

void Slider::SetRatio(std::int64_t current, std::int64_t max) {
  // Written directly, because the setters would clamp the old value and could report it before the
  // new one is set.
  minValue_ = 0;
  maxValue_ = 1;
  wholeNumbers_ = false;
  // 5 of 20 gives 0.25, and 30 of 20 is held at 1.
  const double ratio = max > 0 ? std::clamp(static_cast<double>(current) / static_cast<double>(max), 0.0, 1.0) : 0.0;
  SetValue(static_cast<float>(ratio));
}

std::string Slider::RatioText(std::int64_t current, std::int64_t max) {
  return std::to_string(current) + "/" + std::to_string(max);
}

RectTransform* Slider::fillRect() {
  if (!resolved_ && object()) {
    resolved_ = true;
    engine::Object* f = ResolveObjectPath(object(), fillPath_.empty() ? "Fill Area/Fill" : fillPath_);
    engine::Object* h = ResolveObjectPath(object(), handlePath_.empty() ? "Handle Slide Area/Handle" : handlePath_);
    fill_ = f ? RectTransform::Of(f) : nullptr;
    handle_ = h ? RectTransform::Of(h) : nullptr;
  }
  return fill_.get();
}

RectTransform* Slider::handleRect() {
  // Called for its lookup, which fills handle_ as well.
  fillRect();
  return handle_.get();
}

void Slider::UpdateVisuals() {
  if (!object()) return;
  const float n = normalizedValue();
  const bool reverse = direction_ == Direction::RightToLeft || direction_ == Direction::BottomToTop;
  const bool vertical = direction_ == Direction::BottomToTop || direction_ == Direction::TopToBottom;
  if (RectTransform* fill = fillRect()) {
    // Anchors are fractions of the parent, with y running down. At n = 0.25 LeftToRight covers x 0
    // to 0.25, RightToLeft x 0.75 to 1 and BottomToTop y 0.75 to 1.
    Vec2 lo{0, 0};
    Vec2 hi{1, 1};
    if (vertical) {
      if (reverse) lo.y = 1 - n; else hi.y = n;
    } else {
      if (reverse) lo.x = 1 - n; else hi.x = n;
    }
    fill->SetAnchors(lo, hi);
  }
  if (RectTransform* handle = handleRect()) {
    const float at = reverse ? 1 - n : n;
    if (vertical) {
      handle->SetAnchors({0, at}, {1, at});
    } else {
      handle->SetAnchors({at, 0}, {at, 1});
    }
  }
}

void Slider::SetFromPointer(Vec2 position) {
  engine::Object* area = object();
  // The fill's own rectangle changes with the value, so the parent it stretches in is measured;
  // without a fill the slider's own object serves.
  if (RectTransform* fill = fillRect(); fill && fill->object()->parent()) area = fill->object()->parent();
  const Rect r = WorldRect(area);
  float n = 0;
  switch (direction_) {
    // With the area at x = 100 and 200 wide, a pointer at 150 gives 0.25 here and 0.75 for
    // RightToLeft.
    case Direction::LeftToRight: n = r.w > 0 ? (position.x - r.x) / r.w : 0; break;
    case Direction::RightToLeft: n = r.w > 0 ? (r.xMax() - position.x) / r.w : 0; break;
    case Direction::TopToBottom: n = r.h > 0 ? (position.y - r.y) / r.h : 0; break;
    case Direction::BottomToTop: n = r.h > 0 ? (r.yMax() - position.y) / r.h : 0; break;
  }
  SetNormalizedValue(std::clamp(n, 0.0f, 1.0f));
}

void Slider::OnPointerDown(const PointerEvent& e) {
  if (!IsInteractable()) return;
  Selectable::OnPointerDown(e);
  SetFromPointer(e.position);
}

void Slider::OnBeginDrag(const PointerEvent& e) {
  if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::OnDrag(const PointerEvent& e) {
  if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::OnShown() {
  Selectable::OnShown();
  UpdateVisuals();
}

const engine::Properties<Slider>& Slider::Table() {
  static const engine::Properties<Slider> table = engine::Including<Slider>(
      SelectableTable(), {
      engine::Field<&Slider::minValue_>("minValue", props::Codec{}),
      engine::Field<&Slider::maxValue_>("maxValue", props::Codec{}),
      engine::Field<&Slider::wholeNumbers_>("wholeNumbers", props::Codec{}),
      engine::Field<&Slider::direction_>("direction", props::EnumCodec<kDirectionNames>{}),
      engine::Field<&Slider::value_>("value", props::Codec{}),
      engine::Field<&Slider::fillPath_>("fillRect", props::Codec{}),
      engine::Field<&Slider::handlePath_>("handleRect", props::Codec{}),
                  });
  return table;
}

void Slider::LoadProperties(const nlohmann::json& p) {
  engine::LoadProperties(Table(), *this, p);
  // Clamped after the whole table is read, since the result depends on both limits and
  // wholeNumbers.
  value_ = Clamp(value_);
}

nlohmann::json Slider::SaveProperties() const { return engine::SaveProperties(Table(), *this); }

}  // namespace ui
