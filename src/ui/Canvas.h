#pragma once

#include <nlohmann/json_fwd.hpp>

#include "ui/UiComponent.h"

namespace ui {

// The root of a drawn widget tree. A top-level object with a Canvas covers the whole 720 x 1280
// canvas; widgets that are not below a Canvas are neither drawn nor touched.
//
// Drawing order: canvases by sortingOrder (lower first), equal orders in scene-tree order; inside
// a canvas, objects in tree order (a parent before its children, earlier siblings first, so the
// last sibling is drawn on top). A canvas below another canvas is part of it, unless it sets
// overrideSorting: then it is drawn as a canvas of its own with its own sortingOrder (pop-up
// lists use this to come out on top). Touches go the opposite way: the topmost target first.
class Canvas : public UiComponent {
 public:
  Kind uiKind() const override { return kCanvas; }
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { Assign(sortingOrder_, order); }
  bool overrideSorting() const { return overrideSorting_; }
  void SetOverrideSorting(bool value) { Assign(overrideSorting_, value); }

  // A canvas with its own place in the drawing order: top-level, or overriding its sorting.
  bool isSortingRoot() const;

  // A root canvas lays out its tree every frame, so that positions read by game code and touches are those
  // of the current frame's content (layout groups, size fitters, scroll clamping).
  void OnLateFrame() override;

  void LoadProperties(const nlohmann::json& p);
  nlohmann::json SaveProperties() const;
  // The template properties, both directions (engine/Properties.h).
  static const engine::Properties<Canvas>& Table();

 private:
  int sortingOrder_ = 0;
  bool overrideSorting_ = false;
};

// Fades and disables a whole subtree: alpha multiplies everything drawn below it;
// interactable false makes every button, toggle, ... below it ignore touches (they still block
// what lies behind them); blocksRaycasts false lets touches pass through its graphics.
class CanvasGroup : public UiComponent {
 public:
  Kind uiKind() const override { return kCanvasGroup; }
  float alpha() const { return alpha_; }
  void SetAlpha(float a) { Assign(alpha_, a); }
  bool interactable() const { return interactable_; }
  void SetInteractable(bool v) { Assign(interactable_, v); }
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool v) { Assign(blocksRaycasts_, v); }

  void LoadProperties(const nlohmann::json& p);
  nlohmann::json SaveProperties() const;
  // The template properties, both directions (engine/Properties.h).
  static const engine::Properties<CanvasGroup>& Table();

 private:
  float alpha_ = 1.0f;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
};

}  // namespace ui
