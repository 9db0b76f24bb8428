/*
 * Keeps three things in step: the on/off state of a toggle, the alpha of its check mark, and the
 * rule of its group. The group and the mark are looked up on first use, and a successful group
 * lookup also registers the toggle there. Taps and setters go through Set, which may refuse the
 * change, then tells the group, then the listeners. The group in turn writes the state of its
 * members directly, past the check in Set.
 */
#include "ui/Toggle.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "ui/Graphic.h"
#include "ui/ObjectPath.h"
#include "ui/PropertyReader.h"

namespace ui {

// The resolved flag is set before the lookup, so a path that finds nothing is not tried again.
// Without an object the flag stays clear and a later call does the work.
ToggleGroup* Toggle::group() {
  if (!groupResolved_ && object()) {
    groupResolved_ = true;
    if (!groupPath_.empty()) {
      engine::Object* at = ResolveObjectPath(object(), groupPath_);
      if (ToggleGroup* g = at ? at->GetComponent<ToggleGroup>() : nullptr) {
        group_ = g;
        g->Register(this);
      }
    }
  }
  return group_.get();
}

void Toggle::SetGroup(ToggleGroup* g) {
  // Asking group() first resolves a pending template path, so the toggle also leaves a group it
  // had only been assigned by path.
  if (ToggleGroup* old = group(); old && old != g) old->Unregister(this);
  groupResolved_ = true;
  group_ = g;
  if (g) {
    g->Register(this);
    // A toggle that arrives switched on wins: members of the new group that are on go off and
    // their listeners run.
    if (isOn_) g->NotifyToggleOn(this, true);
  }
}

Graphic* Toggle::graphic() {
  if (!graphicResolved_ && object()) {
    graphicResolved_ = true;
    engine::Object* at = nullptr;
    // The default child names are tried only when no path is given; a path that fails leaves the
    // toggle without a mark.
    if (!graphicPath_.empty()) {
      at = ResolveObjectPath(object(), graphicPath_);
    } else {
      at = object()->Find("Background/Checkmark");
      if (!at) at = object()->Find("Checkmark");
    }
    graphic_ = at ? at->GetComponent<Graphic>() : nullptr;
  }
  return graphic_.get();
}

void Toggle::SetGraphic(Graphic* g) {
  // The old mark may have been faded out by an off state, so it gets its full alpha back before it
  // is let go.
  if (Graphic* old = graphic(); old && old != g) old->SetCrossFadeAlpha(1.0f);
  graphic_ = g;
  graphicResolved_ = true;
  UpdateMark();
}

void Toggle::Set(bool value, bool notify) {
  ToggleGroup* g = group();
  if (isOn_ == value) {
    UpdateMark();
    return;
  }
  if (!value && g && !g->allowSwitchOff() && !g->toggles_.empty()) {
    // The one toggle that is on stays on unless another one takes over.
    UpdateMark();
    return;
  }
  isOn_ = value;
  UpdateMark();
  // The state is written before the group is told. With A on and B being turned on, B already
  // reads as on when A's listeners run, and B's own listeners come last.
  if (value && g) g->NotifyToggleOn(this, notify);
  if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::UpdateMark() {
  if (Graphic* mark = graphic()) mark->SetCrossFadeAlpha(isOn_ ? 1.0f : 0.0f);
}

void Toggle::OnPointerClick(const PointerEvent&) {
  if (!IsInteractable()) return;
  SetIsOn(!isOn_);
}

void Toggle::OnCreated() {
  group();
  UpdateMark();
}

void Toggle::OnShown() {
  Selectable::OnShown();
  UpdateMark();
}

void Toggle::OnDestroyed() {
  // Reads group_ rather than calling group(), which could resolve the path and register a toggle
  // that is going away.
  if (ToggleGroup* g = group_.get()) g->Unregister(this);
}

const engine::Properties<Toggle>& Toggle::Table() {
  static const engine::Properties<Toggle> table = engine::Including<Toggle>(
      SelectableTable(), {
      engine::Field<&Toggle::isOn_>("isOn", props::Codec{}),
      engine::Field<&Toggle::groupPath_>("group", props::Codec{}),
      engine::Field<&Toggle::graphicPath_>("graphic", props::Codec{}),
                  });
  return table;
}

void Toggle::LoadProperties(const nlohmann::json& p) {
  engine::LoadProperties(Table(), *this, p);
}

nlohmann::json Toggle::SaveProperties() const { return engine::SaveProperties(Table(), *this); }

// ---- group

void ToggleGroup::Register(Toggle* t) {
  for (const auto& r : toggles_) {
    if (r.get() == t) return;
  }
  toggles_.push_back(t);
}

void ToggleGroup::Unregister(Toggle* t) {
  // Entries whose reference has become empty are dropped along the way.
  std::erase_if(toggles_, [t](const engine::Ref<Toggle>& r) { return !r || r.get() == t; });
}

void ToggleGroup::NotifyToggleOn(Toggle* on, bool notify) {
  // toggles() returns a new list, so a listener that registers or unregisters a member does not
  // disturb this loop.
  for (Toggle* t : toggles()) {
    if (t == on || !t->isOn_) continue;
    // Written directly, since Set(false) would refuse while the group does not allow switching
    // off.
    t->isOn_ = false;
    t->UpdateMark();
    if (notify) t->onValueChanged.Invoke(false);
  }
}

std::vector<Toggle*> ToggleGroup::toggles() const {
  std::vector<Toggle*> out;
  for (const auto& r : toggles_) {
    if (Toggle* t = r.get()) out.push_back(t);
  }
  return out;
}

bool ToggleGroup::AnyTogglesOn() const {
  for (Toggle* t : toggles()) {
    if (t->isOn()) return true;
  }
  return false;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (Toggle* t : toggles()) {
    if (t->isOn()) out.push_back(t);
  }
  return out;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
  for (Toggle* t : toggles()) {
    if (!t->isOn_) continue;
    t->isOn_ = false;
    t->UpdateMark();
    if (notify) t->onValueChanged.Invoke(false);
  }
}

void ToggleGroup::EnsureValidState() {
  const std::vector<Toggle*> members = toggles();
  if (allowSwitchOff_ || members.empty()) return;
  const std::vector<Toggle*> on = ActiveToggles();
  if (on.empty()) {
    members.front()->SetIsOn(true);
  } else if (on.size() > 1) {
    // First means first registered: with A off and B and C on, B stays on and C goes off with its
    // listeners told.
    NotifyToggleOn(on.front(), true);
  }
}

void ToggleGroup::OnStarted() {
  // Members below this object that name it find it now, even before their own creation hook.
  for (Toggle* t : object()->GetComponentsInChildren<Toggle>(true)) t->group();
  EnsureValidState();
}

const engine::Properties<ToggleGroup>& ToggleGroup::Table() {
  static const engine::Properties<ToggleGroup> table{
      engine::Field<&ToggleGroup::allowSwitchOff_>("allowSwitchOff", props::Codec{}),
  };
  return table;
}

void ToggleGroup::LoadProperties(const nlohmann::json& p) {
  engine::LoadProperties(Table(), *this, p);
}

nlohmann::json ToggleGroup::SaveProperties() const { return engine::SaveProperties(Table(), *this); }

}  // namespace ui
