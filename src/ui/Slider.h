#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "ui/Event.h"
#include "ui/Selectable.h"

namespace ui {

class RectTransform;

// A bar with a value between minValue and maxValue. The fill ("fillRect" of the template, by
// default the child "Fill Area/Fill") is stretched over the filled fraction, the handle
// ("handleRect", by default "Handle Slide Area/Handle") sits at its end. A player sets the value
// by pressing or dragging along the bar when it is interactable (not by default: the game's bars
// only show progress). onValueChanged runs on every
// change of the value (also from SetValue, or a new minimum or maximum that moves it).
//
// The game shows big 64-bit amounts on bars whose float value would round: SetRatio takes them
// as integers and RatioText gives the "current/max" text the screens put next to the bar.
class Slider : public Selectable, public DragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  Slider();

  Event<float> onValueChanged;

  float value() const { return value_; }
  void SetValue(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  float minValue() const { return minValue_; }
  void SetMinValue(float v);
  float maxValue() const { return maxValue_; }
  void SetMaxValue(float v);
  bool wholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool v);
  Direction direction() const { return direction_; }
  void SetDirection(Direction d);
  // 0..1 along the bar.
  float normalizedValue() const;
  void SetNormalizedValue(float n);

  // Range 0..1 and the value current / max computed in double precision (0 for max <= 0).
  void SetRatio(std::int64_t current, std::int64_t max);
  static std::string RatioText(std::int64_t current, std::int64_t max);

  void OnPointerDown(const PointerEvent& e) override;
  void OnBeginDrag(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;
  void OnShown() override;

  void LoadProperties(const nlohmann::json& p);
  nlohmann::json SaveProperties() const;
  // The template properties, both directions (engine/Properties.h).
  static const engine::Properties<Slider>& Table();

 private:
  void Set(float v, bool notify);
  float Clamp(float v) const;
  void UpdateVisuals();
  void SetFromPointer(Vec2 position);
  RectTransform* fillRect();
  RectTransform* handleRect();

  float minValue_ = 0;
  float maxValue_ = 1;
  float value_ = 0;
  bool wholeNumbers_ = false;
  Direction direction_ = Direction::LeftToRight;
  std::string fillPath_;
  std::string handlePath_;
  bool resolved_ = false;
  engine::Ref<RectTransform> fill_;
  engine::Ref<RectTransform> handle_;
};

}  // namespace ui
