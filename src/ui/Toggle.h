#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "ui/Event.h"
#include "ui/Selectable.h"

namespace ui {

class ToggleGroup;

// An on/off switch. A tap flips it; onValueChanged runs with the new state on every change,
// from a tap or from SetIsOn (SetIsOnWithoutNotify changes it silently). The check mark
// ("graphic" of the template, by default the child "Background/Checkmark" or "Checkmark") shows
// while it is on.
//
// In a group at most one toggle is on: turning one on turns the others off (their listeners run
// too). Unless the group allows switching off, the toggle that is on cannot be turned off by a
// tap or by SetIsOn(false).
class Toggle : public Selectable {
 public:
  Event<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool value) { Set(value, true); }
  void SetIsOnWithoutNotify(bool value) { Set(value, false); }

  ToggleGroup* group();
  void SetGroup(ToggleGroup* group);
  Graphic* graphic();
  void SetGraphic(Graphic* graphic);

  void OnPointerClick(const PointerEvent& e) override;
  void OnCreated() override;
  void OnShown() override;
  void OnDestroyed() override;

  void LoadProperties(const nlohmann::json& p);
  nlohmann::json SaveProperties() const;
  // The template properties, both directions (engine/Properties.h).
  static const engine::Properties<Toggle>& Table();

 private:
  friend class ToggleGroup;
  void Set(bool value, bool notify);
  void UpdateMark();

  bool isOn_ = false;
  std::string groupPath_;
  bool groupResolved_ = false;
  engine::Ref<ToggleGroup> group_;
  std::string graphicPath_;
  bool graphicResolved_ = false;
  engine::Ref<Graphic> graphic_;
};

class ToggleGroup : public engine::Component {
 public:
  bool allowSwitchOff() const { return allowSwitchOff_; }
  void SetAllowSwitchOff(bool v) { allowSwitchOff_ = v; }

  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  std::vector<Toggle*> toggles() const;
  // Turns every member off, switch-off rule or not.
  void SetAllTogglesOff(bool notify = true);
  // Without switch-off: turns the first member on when none is, and keeps only the first of
  // several that are on.
  void EnsureValidState();

  void OnStarted() override;

  void LoadProperties(const nlohmann::json& p);
  nlohmann::json SaveProperties() const;
  // The template properties, both directions (engine/Properties.h).
  static const engine::Properties<ToggleGroup>& Table();

 private:
  friend class Toggle;
  void Register(Toggle* t);
  void Unregister(Toggle* t);
  void NotifyToggleOn(Toggle* on, bool notify);

  bool allowSwitchOff_ = false;
  std::vector<engine::Ref<Toggle>> toggles_;
};

}  // namespace ui
