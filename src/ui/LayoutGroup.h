#pragma once

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Object.h"
#include "ui/Geometry.h"
#include "ui/UiComponent.h"
#include "ui/text/TextLayout.h"

namespace engine {
class Object;
}

namespace ui {

// Inner margins of a layout group, in canvas pixels.
struct Padding {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
  friend bool operator==(const Padding&, const Padding&) = default;
};

// Per-object settings that layout groups and size fitters read: ignoreLayout takes the object
// out of its parent's group; preferred sizes (-1: not set) replace what the content asks for.
class LayoutElement : public UiComponent {
 public:
  Kind uiKind() const override { return kLayoutElement; }
  bool ignoreLayout = false;
  float minWidth = -1;
  float minHeight = -1;
  float preferredWidth = -1;
  float preferredHeight = -1;
  float flexibleWidth = -1;
  float flexibleHeight = -1;

  void LoadProperties(const nlohmann::json& p);
  nlohmann::json SaveProperties() const;
  // The template properties, both directions (engine/Properties.h).
  static const engine::Properties<LayoutElement>& Table();
};

// Base of the layout groups: they place the active children of their object (in sibling
// order, leaving out those whose LayoutElement ignores layout) inside the object's rectangle
// less the padding. Placing a child pins its anchors to the group's top-left corner. The layout
// runs every frame before touches and drawing (see LayoutPass.h), but a group places its
// children again only when the places it works out change (a child added, removed, shown,
// hidden or resized, the group resized or its settings changed): a child that code moves stays
// where it was moved until then.
class LayoutGroup : public UiComponent {
 public:
  Kind uiKind() const override { return kLayoutGroup; }
  Padding padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  // The size the group needs for its children.
  virtual Vec2 preferredSize() = 0;
  // Places the children.
  virtual void Arrange() = 0;

  std::vector<engine::Object*> layoutChildren() const;

 protected:
  void LoadGroupProperties(const nlohmann::json& p);
  void SaveGroupProperties(nlohmann::json& p) const;
  static const engine::Properties<LayoutGroup>& GroupTable();
  Rect OwnRect() const;
  // Places kids[i] at rects[i] (relative to the group's top-left), unless exactly these places
  // were given to exactly these children last time.
  void Place(const std::vector<engine::Object*>& kids, const std::vector<Rect>& rects, const Rect& own);

 private:
  std::vector<engine::Ref<engine::Object>> placedKids_;  // Refs: a freed child's address may come back
  std::vector<Rect> placedRects_;
  Rect placedOwn_;
};

// A row (HorizontalLayoutGroup) or a column (VerticalLayoutGroup) with `spacing` between
// children. Along each axis a child keeps its own size, unless the group controls that size
// (childControlWidth / childControlHeight: the child's preferred size) ; childForceExpand
// stretches controlled children to fill the group (across: the full inner size; along: the
// spare room shared equally). Children that do not fill the group are aligned by
// childAlignment.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childControlWidth = false;
  bool childControlHeight = false;
  bool childForceExpandWidth = false;
  bool childForceExpandHeight = false;
  bool reverseArrangement = false;

  Vec2 preferredSize() override;
  void Arrange() override;

  void LoadProperties(const nlohmann::json& p);
  nlohmann::json SaveProperties() const;
  // The template properties, both directions (engine/Properties.h).
  static const engine::Properties<HorizontalOrVerticalLayoutGroup>& Table();

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

 private:
  Vec2 ChildSize(engine::Object* child, Vec2 parentSize, float innerAcross) const;
  bool vertical_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

// Cells of cellSize in rows and columns with `spacing` between them. startAxis Horizontal fills
// a row before the next one. The count of columns (or rows) is constraintCount with a fixed
// constraint, otherwise as many as fit the group's width (or height).
class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class Axis { Horizontal, Vertical };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Vec2 cellSize{100, 100};
  Vec2 spacing{0, 0};
  Corner startCorner = Corner::UpperLeft;
  Axis startAxis = Axis::Horizontal;
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  // Columns and rows for a number of cells in the current rectangle.
  void GridShape(int cells, int& columns, int& rows) const;

  Vec2 preferredSize() override;
  void Arrange() override;

  void LoadProperties(const nlohmann::json& p);
  nlohmann::json SaveProperties() const;
  // The template properties, both directions (engine/Properties.h).
  static const engine::Properties<GridLayoutGroup>& Table();
};

// Sizes its object to the preferred size of its content on the chosen axes: a layout group on
// the object (a list or bag grid whose content grows with its cells), else a Text (its extent),
// else an Image (its picture).
class ContentSizeFitter : public UiComponent {
 public:
  Kind uiKind() const override { return kSizeFitter; }
  enum class FitMode { Unconstrained, MinSize, PreferredSize };
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  void Fit();

  void LoadProperties(const nlohmann::json& p);
  nlohmann::json SaveProperties() const;
  // The template properties, both directions (engine/Properties.h).
  static const engine::Properties<ContentSizeFitter>& Table();
};

// The size an object asks of a layout: LayoutElement, else its layout group, else its graphic,
// else its current size.
Vec2 PreferredSizeOf(engine::Object* object);
// The preferred height when the object gets `width` (wrapped text grows taller when narrower).
float PreferredHeightAt(engine::Object* object, float width);

}  // namespace ui
