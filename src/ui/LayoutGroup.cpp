/*
 * Works out the sizes and places of widgets that layout components govern: rows, columns and grids
 * place their children, and a fitter resizes its own object. Measuring is recursive: a group's
 * preferred size comes from its children, and a child that is itself a group measures its own
 * children in turn. Arrange turns those sizes into rectangles measured from the group's top-left
 * corner, with y growing downwards, and hands them to Place, which remembers the last result and
 * skips the work when nothing differs. Settings go to and from JSON through one property table per
 * class, with the group table included in those of the derived groups.
 */
#include "ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/Object.h"
#include "ui/Graphic.h"
#include "ui/PropertyReader.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace ui {

namespace {

// AlignX and AlignY rely on this row-by-row order of the anchors, three to a row.
const char* const kAnchorNames[] = {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                                    "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"};
// Same order as GridLayoutGroup::Corner; the next three lists likewise follow Axis, Constraint and
// FitMode, so a new enumerator needs its name at the same position.
const char* const kCornerNames[] = {"UpperLeft", "UpperRight", "LowerLeft", "LowerRight"};
const char* const kAxisNames[] = {"Horizontal", "Vertical"};
const char* const kConstraintNames[] = {"Flexible", "FixedColumnCount", "FixedRowCount"};
const char* const kFitNames[] = {"Unconstrained", "MinSize", "PreferredSize"};

// The share of the spare room that goes before the content: 0 at the left or top, 0.5 in the
// middle, 1 at the right or bottom. Value 5 (MiddleRight) gives 5 % 3 = 2, so 1 across, and 5 / 3
// = 1, so 0.5 down.
float AlignX(TextAnchor a) { return static_cast<float>(static_cast<int>(a) % 3) * 0.5f; }
float AlignY(TextAnchor a) { return static_cast<float>(static_cast<int>(a) / 3) * 0.5f; }

// A disabled element counts as none, so its sizes and its ignoreLayout have no effect.
LayoutElement* ElementOf(engine::Object* o) {
  LayoutElement* e = PartsOf(*o).element;
  return e && e->enabled() ? e : nullptr;
}

// PartsOf gives a single group. When that one is disabled, another group on the same object may
// still be enabled, so the components are searched for it.
LayoutGroup* GroupOf(engine::Object* o) {
  if (LayoutGroup* first = PartsOf(*o).layoutGroup; first && first->enabled()) return first;
  for (LayoutGroup* g : o->GetComponents<LayoutGroup>()) {
    if (g->enabled()) return g;
  }
  return nullptr;
}

// An enabled Text wins over a graphic that comes before it, so an object with both a picture and a
// Text is measured by its text. Without a Text the first enabled graphic counts; null means there
// is none.
Graphic* ContentGraphicOf(engine::Object* o) {
  Graphic* first = nullptr;
  const UiParts& parts = PartsOf(*o);
  for (int i = 0; i < parts.graphicCount; ++i) {
    Graphic* g = parts.graphics[i];
    if (!g->enabled()) continue;
    if (dynamic_cast<Text*>(g)) return g;
    if (!first) first = g;
  }
  return first;
}

Padding ReadPadding(const nlohmann::json& v) {
  if (v.is_number()) {
    const float f = v.get<float>();
    return Padding{f, f, f, f};
  }
  // The order is left, top, right, bottom. An array of another length matches no branch and ends
  // in the exception below.
  if (v.is_array() && v.size() == 4) {
    return Padding{v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v[3].get<float>()};
  }
  if (v.is_object()) {
    Padding p;
    props::Read(v, "left", p.left);
    props::Read(v, "top", p.top);
    props::Read(v, "right", p.right);
    props::Read(v, "bottom", p.bottom);
    return p;
  }
  throw std::invalid_argument("property \"padding\": expected a number, [left, top, right, bottom] or an object");
}

}  // namespace

// ---- LayoutElement

const engine::Properties<LayoutElement>& LayoutElement::Table() {
  // Built on the first call and shared by all elements, as are the other tables below.
  static const engine::Properties<LayoutElement> table{
      engine::Field<&LayoutElement::ignoreLayout>("ignoreLayout", props::Codec{}),
      engine::Field<&LayoutElement::minWidth>("minWidth", props::Codec{}),
      engine::Field<&LayoutElement::minHeight>("minHeight", props::Codec{}),
      engine::Field<&LayoutElement::preferredWidth>("preferredWidth", props::Codec{}),
      engine::Field<&LayoutElement::preferredHeight>("preferredHeight", props::Codec{}),
      engine::Field<&LayoutElement::flexibleWidth>("flexibleWidth", props::Codec{}),
      engine::Field<&LayoutElement::flexibleHeight>("flexibleHeight", props::Codec{}),
  };
  return table;
}

void LayoutElement::LoadProperties(const nlohmann::json& p) {
  engine::LoadProperties(Table(), *this, p);
}

nlohmann::json LayoutElement::SaveProperties() const { return engine::SaveProperties(Table(), *this); }

// ---- preferred sizes

Vec2 PreferredSizeOf(engine::Object* object) {
  // The content gives a size first: an enabled group, else a graphic, else the present rectangle.
  // The element then replaces each axis on its own, and 0 counts as set. A text of 120 x 30 with
  // preferredWidth 200 and preferredHeight -1 gives 200 x 30.
  Vec2 out;
  if (LayoutGroup* g = GroupOf(object)) {
    out = g->preferredSize();
  } else if (Graphic* gr = ContentGraphicOf(object)) {
    out = gr->preferredSize();
  } else {
    out = GeometryOf(object).local.size();
  }
  if (LayoutElement* e = ElementOf(object)) {
    if (e->preferredWidth >= 0) out.x = e->preferredWidth;
    if (e->preferredHeight >= 0) out.y = e->preferredHeight;
  }
  return out;
}

// Asks in the same order as PreferredSizeOf, but the element comes first because a set height
// makes measuring needless. The width matters just for a graphic; a group answers from its own
// present rectangle.
float PreferredHeightAt(engine::Object* object, float width) {
  if (LayoutElement* e = ElementOf(object); e && e->preferredHeight >= 0) return e->preferredHeight;
  if (LayoutGroup* g = GroupOf(object)) return g->preferredSize().y;
  if (Graphic* gr = ContentGraphicOf(object)) return gr->preferredHeightFor(width);
  return GeometryOf(object).local.h;
}

// ---- LayoutGroup

std::vector<engine::Object*> LayoutGroup::layoutChildren() const {
  // Tests the child's own active flag, not that of its ancestors, so a group under a hidden parent
  // still counts its children.
  std::vector<engine::Object*> out;
  for (engine::Object* child : object()->Children()) {
    if (!child->activeSelf()) continue;
    if (LayoutElement* e = ElementOf(child); e && e->ignoreLayout) continue;
    out.push_back(child);
  }
  return out;
}

Rect LayoutGroup::OwnRect() const { return GeometryOf(object()).local; }

// kids and rects must have the same length. The group's rectangle is part of the comparison
// because PlaceInParent works from it: a resized group places its children again even if their
// rectangles stay equal. The comparison of floats is exact.
void LayoutGroup::Place(const std::vector<engine::Object*>& kids, const std::vector<Rect>& rects, const Rect& own) {
  bool same = own == placedOwn_ && kids.size() == placedKids_.size() && rects == placedRects_;
  // Runs only while the sizes are known to match, so the index stays inside placedKids_. The order
  // counts too: two swapped siblings are placed anew.
  for (std::size_t i = 0; same && i < kids.size(); ++i) same = placedKids_[i].get() == kids[i];
  if (same) return;
  for (std::size_t i = 0; i < kids.size(); ++i) RectTransform::Of(kids[i])->PlaceInParent(rects[i], own);
  // Recorded after placing, for the comparison in the next call. Without this each layout pass
  // would undo a move made by code.
  placedKids_.assign(kids.begin(), kids.end());
  placedRects_ = rects;
  placedOwn_ = own;
}

namespace {
// Reads the three forms that ReadPadding takes but writes just the array: a padding given as 8 is
// saved as [8, 8, 8, 8], which loads back to the same margins.
struct PaddingCodec {
  static void Read(const nlohmann::json& value, Padding& out, std::string_view /*key*/) { out = ReadPadding(value); }
  static nlohmann::json Write(const Padding& p) { return nlohmann::json::array({p.left, p.top, p.right, p.bottom}); }
};
}  // namespace

const engine::Properties<LayoutGroup>& LayoutGroup::GroupTable() {
  static const engine::Properties<LayoutGroup> table{
      engine::Field<&LayoutGroup::padding>("padding", PaddingCodec{}),
      engine::Field<&LayoutGroup::childAlignment>("childAlignment", props::EnumCodec<kAnchorNames>{}),
  };
  return table;
}

void LayoutGroup::LoadGroupProperties(const nlohmann::json& p) { engine::LoadProperties(GroupTable(), *this, p); }

// Adds the shared group settings to the caller's JSON value instead of making a new one.
void LayoutGroup::SaveGroupProperties(nlohmann::json& p) const {
  for (const auto& property : GroupTable()) property.write(*this, p);
}

// ---- rows and columns

Vec2 HorizontalOrVerticalLayoutGroup::ChildSize(engine::Object* child, Vec2 parentSize, float innerAcross) const {
  // "Along" is the direction in which children follow each other (height in a column), "across"
  // the other one. An axis that is not controlled keeps the size the child's rectangle has in a
  // parent of parentSize; without a RectTransform that is parentSize itself.
  const RectTransform* rt = PartsOf(*child).rect;
  const Vec2 current = rt ? rt->LocalRectFor(parentSize).size() : parentSize;
  const bool controlAlong = vertical_ ? childControlHeight : childControlWidth;
  const bool controlAcross = vertical_ ? childControlWidth : childControlHeight;
  const bool expandAcross = vertical_ ? childForceExpandWidth : childForceExpandHeight;
  Vec2 pref{};
  // Measuring can descend through nested groups, so it is left out when neither axis is
  // controlled.
  if (controlAlong || controlAcross) pref = PreferredSizeOf(child);
  if (vertical_) {
    // The width must be settled before the height, since wrapped text gets its height from the
    // width. In a column with an inner width of 200 and both width flags set, a text is measured
    // at 200, not at its unwrapped width. Force expand has no effect here without control of the
    // same axis.
    const float w = controlAcross ? (expandAcross ? innerAcross : pref.x) : current.x;
    const float h = controlAlong ? PreferredHeightAt(child, w) : current.y;
    return {w, h};
  }
  const float h = controlAcross ? (expandAcross ? innerAcross : pref.y) : current.y;
  const float w = controlAlong ? pref.x : current.x;
  return {w, h};
}

Vec2 HorizontalOrVerticalLayoutGroup::preferredSize() {
  const Rect own = OwnRect();
  const std::vector<engine::Object*> kids = layoutChildren();
  // When children are expanded across, they take this inner size, so the group's preferred size on
  // that axis follows its present one instead of its content.
  const float innerAcross = vertical_ ? own.w - padding.left - padding.right : own.h - padding.top - padding.bottom;
  float along = 0;
  float across = 0;
  for (engine::Object* child : kids) {
    const Vec2 s = ChildSize(child, own.size(), innerAcross);
    along += vertical_ ? s.y : s.x;
    // The sizes add up along the group, while across it the largest child decides. A column with
    // heights 20, 30 and 40, spacing 5 and padding 10 needs 90 + 10 + 20 = 120.
    across = std::max(across, vertical_ ? s.x : s.y);
  }
  // The test for an empty list is needed because size() is unsigned, and 0 - 1 would wrap to a
  // huge number of gaps.
  if (!kids.empty()) along += spacing * static_cast<float>(kids.size() - 1);
  if (vertical_) return {across + padding.left + padding.right, along + padding.top + padding.bottom};
  return {along + padding.left + padding.right, across + padding.top + padding.bottom};
}

void HorizontalOrVerticalLayoutGroup::Arrange() {
  const Geometry geometry = GeometryOf(object());
  const Rect own = geometry.local;
  std::vector<engine::Object*> kids = layoutChildren();
  if (kids.empty()) {
    // Passing the empty lists on clears the remembered places, so children that come back are
    // placed again even at the same spots.
    Place(kids, {}, own);
    return;
  }
  // Reversed before measuring, so that kids, sizes and rects share one order.
  if (reverseArrangement) std::reverse(kids.begin(), kids.end());
  const float innerW = own.w - padding.left - padding.right;
  const float innerH = own.h - padding.top - padding.bottom;
  const float innerAlong = vertical_ ? innerH : innerW;
  const float innerAcross = vertical_ ? innerW : innerH;

  std::vector<Vec2> sizes;
  sizes.reserve(kids.size());
  float total = spacing * static_cast<float>(kids.size() - 1);
  for (engine::Object* child : kids) {
    sizes.push_back(ChildSize(child, own.size(), innerAcross));
    total += vertical_ ? sizes.back().y : sizes.back().x;
  }
  const bool controlAlong = vertical_ ? childControlHeight : childControlWidth;
  const bool expandAlong = vertical_ ? childForceExpandHeight : childForceExpandWidth;
  // Spare room is shared equally, but children are not shrunk when they need more than there is.
  // With 300 inside, a total of 240 and three children, each grows by 20. The total then equals
  // the inner size, which leaves nothing for the alignment to shift.
  if (controlAlong && expandAlong && total < innerAlong) {
    const float extra = (innerAlong - total) / static_cast<float>(kids.size());
    for (Vec2& s : sizes) (vertical_ ? s.y : s.x) += extra;
    total = innerAlong;
  }

  const float alignAlong = vertical_ ? AlignY(childAlignment) : AlignX(childAlignment);
  const float alignAcross = vertical_ ? AlignX(childAlignment) : AlignY(childAlignment);
  // With 300 inside and a total of 200, centring starts 50 after the padding. A total of 360 gives
  // -30, so the children overflow equally at both ends.
  float cursor = (vertical_ ? padding.top : padding.left) + (innerAlong - total) * alignAlong;
  std::vector<Rect> rects;
  rects.reserve(kids.size());
  for (std::size_t i = 0; i < kids.size(); ++i) {
    const Vec2 s = sizes[i];
    Rect r;
    if (vertical_) {
      // Along the column the children share one cursor, but across it each is aligned by its own
      // width.
      r = Rect{padding.left + (innerW - s.x) * alignAcross, cursor, s.x, s.y};
      cursor += s.y + spacing;
    } else {
      r = Rect{cursor, padding.top + (innerH - s.y) * alignAcross, s.x, s.y};
      cursor += s.x + spacing;
    }
    rects.push_back(r);
  }
  Place(kids, rects, own);
}

const engine::Properties<HorizontalOrVerticalLayoutGroup>& HorizontalOrVerticalLayoutGroup::Table() {
  // Including puts the group settings together with these, so loading and saving handle padding
  // and childAlignment too.
  static const engine::Properties<HorizontalOrVerticalLayoutGroup> table = engine::Including<HorizontalOrVerticalLayoutGroup>(
      GroupTable(), {
      engine::Field<&HorizontalOrVerticalLayoutGroup::spacing>("spacing", props::Codec{}),
      engine::Field<&HorizontalOrVerticalLayoutGroup::childControlWidth>("childControlWidth", props::Codec{}),
      engine::Field<&HorizontalOrVerticalLayoutGroup::childControlHeight>("childControlHeight", props::Codec{}),
      engine::Field<&HorizontalOrVerticalLayoutGroup::childForceExpandWidth>("childForceExpandWidth", props::Codec{}),
      engine::Field<&HorizontalOrVerticalLayoutGroup::childForceExpandHeight>("childForceExpandHeight", props::Codec{}),
      engine::Field<&HorizontalOrVerticalLayoutGroup::reverseArrangement>("reverseArrangement", props::Codec{}),
                  });
  return table;
}

void HorizontalOrVerticalLayoutGroup::LoadProperties(const nlohmann::json& p) {
  engine::LoadProperties(Table(), *this, p);
}

nlohmann::json HorizontalOrVerticalLayoutGroup::SaveProperties() const { return engine::SaveProperties(Table(), *this); }

// ---- grid

void GridLayoutGroup::GridShape(int cells, int& columns, int& rows) const {
  const Rect own = OwnRect();
  const float innerW = own.w - padding.left - padding.right;
  const float innerH = own.h - padding.top - padding.bottom;
  const int n = std::max(cells, 0);
  // n cells need n * cell + (n - 1) * gap, so n fits when n * (cell + gap) <= inner + gap. An
  // inner size of 320 with cells of 100 and gaps of 10 gives 330 / 110 = 3. The small addition
  // keeps an exact fit from losing a cell to float rounding. The result is at least 1, as Arrange
  // divides by it.
  auto fit = [](float inner, float cell, float gap) {
    const float step = cell + gap;
    return step > 0 ? std::max(1, static_cast<int>(std::floor((inner + gap + 0.001f) / step))) : 1;
  };
  // Division rounded up, so a partly filled line counts: 7 cells in 3 columns need (7 + 2) / 3 = 3
  // rows.
  auto up = [](int a, int b) { return b > 0 ? (a + b - 1) / b : 0; };
  // A constraintCount of 0 or less is taken as 1, which keeps the divisor positive.
  const int count = std::max(1, constraintCount);
  if (constraint == Constraint::FixedColumnCount) {
    columns = count;
    rows = up(n, columns);
  } else if (constraint == Constraint::FixedRowCount) {
    rows = count;
    columns = up(n, rows);
  } else if (startAxis == Axis::Horizontal) {
    columns = fit(innerW, cellSize.x, spacing.x);
    rows = up(n, columns);
  } else {
    rows = fit(innerH, cellSize.y, spacing.y);
    columns = up(n, rows);
  }
}

Vec2 GridLayoutGroup::preferredSize() {
  int columns = 0;
  int rows = 0;
  const int n = static_cast<int>(layoutChildren().size());
  GridShape(n, columns, rows);
  // GridShape gives at least one column or row even for no cells; an empty grid should ask for its
  // padding alone.
  if (n == 0) columns = rows = 0;
  auto span = [](int count, float cell, float gap) {
    return count > 0 ? static_cast<float>(count) * cell + static_cast<float>(count - 1) * gap : 0.0f;
  };
  return {span(columns, cellSize.x, spacing.x) + padding.left + padding.right,
          span(rows, cellSize.y, spacing.y) + padding.top + padding.bottom};
}

void GridLayoutGroup::Arrange() {
  const std::vector<engine::Object*> kids = layoutChildren();
  if (kids.empty()) {
    Place(kids, {}, GeometryOf(object()).local);
    return;
  }
  int columns = 0;
  int rows = 0;
  const int n = static_cast<int>(kids.size());
  GridShape(n, columns, rows);
  // The cells actually used along each axis (a half-filled single row is narrower).
  const int usedColumns = startAxis == Axis::Horizontal ? std::min(columns, n) : columns;
  // With a vertical start axis a single column may be shorter than the rows that fit: 2 cells
  // where 5 rows fit use 2, and alignment and LowerLeft work from those 2.
  const int usedRows = startAxis == Axis::Vertical ? std::min(rows, n) : rows;
  const Rect own = GeometryOf(object()).local;
  const float innerW = own.w - padding.left - padding.right;
  const float innerH = own.h - padding.top - padding.bottom;
  const float usedW = static_cast<float>(usedColumns) * cellSize.x + static_cast<float>(usedColumns - 1) * spacing.x;
  const float usedH = static_cast<float>(usedRows) * cellSize.y + static_cast<float>(usedRows - 1) * spacing.y;
  // Aligns the used cells as one block, so a partly filled last line is not centred by itself.
  const float startX = padding.left + (innerW - usedW) * AlignX(childAlignment);
  const float startY = padding.top + (innerH - usedH) * AlignY(childAlignment);
  std::vector<Rect> rects;
  rects.reserve(kids.size());
  const bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
  const bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
  for (int i = 0; i < n; ++i) {
    int col = 0;
    int row = 0;
    if (startAxis == Axis::Horizontal) {
      // Cells are numbered along the start axis first: with 3 columns, cell 4 lands in column 1 of
      // row 1, counting from 0.
      col = i % columns;
      row = i / columns;
    } else {
      row = i % rows;
      col = i / rows;
    }
    // Mirrors the index inside the used block. With 3 used columns, cell 3 moves from column 0 to
    // column 2, so a partly filled row starts at the right edge.
    if (fromRight) col = usedColumns - 1 - col;
    if (fromBottom) row = usedRows - 1 - row;
    const Rect r{startX + static_cast<float>(col) * (cellSize.x + spacing.x),
                 startY + static_cast<float>(row) * (cellSize.y + spacing.y), cellSize.x, cellSize.y};
    rects.push_back(r);
  }
  Place(kids, rects, own);
}

const engine::Properties<GridLayoutGroup>& GridLayoutGroup::Table() {
  static const engine::Properties<GridLayoutGroup> table = engine::Including<GridLayoutGroup>(
      GroupTable(), {
      engine::Field<&GridLayoutGroup::cellSize>("cellSize", props::Codec{}),
      engine::Field<&GridLayoutGroup::spacing>("spacing", props::Codec{}),
      engine::Field<&GridLayoutGroup::startCorner>("startCorner", props::EnumCodec<kCornerNames>{}),
      engine::Field<&GridLayoutGroup::startAxis>("startAxis", props::EnumCodec<kAxisNames>{}),
      engine::Field<&GridLayoutGroup::constraint>("constraint", props::EnumCodec<kConstraintNames>{}),
      engine::Field<&GridLayoutGroup::constraintCount>("constraintCount", props::Codec{}),
                  });
  return table;
}

void GridLayoutGroup::LoadProperties(const nlohmann::json& p) {
  engine::LoadProperties(Table(), *this, p);
}

nlohmann::json GridLayoutGroup::SaveProperties() const { return engine::SaveProperties(Table(), *this); }

// ---- size fitter

void ContentSizeFitter::Fit() {
  // With both axes unconstrained it returns before measuring, which can be costly for nested
  // groups.
  if (horizontalFit == FitMode::Unconstrained && verticalFit == FitMode::Unconstrained) return;
  engine::Object* o = object();
  RectTransform* rt = RectTransform::Of(o);
  Vec2 pref = PreferredSizeOf(o);
  if (LayoutElement* e = ElementOf(o)) {
    // MinSize falls back to the preferred size when the element is absent or its minimum is
    // negative.
    if (horizontalFit == FitMode::MinSize && e->minWidth >= 0) pref.x = e->minWidth;
    if (verticalFit == FitMode::MinSize && e->minHeight >= 0) pref.y = e->minHeight;
  }
  Vec2 size = rt->rect().size();
  if (horizontalFit != FitMode::Unconstrained) size.x = pref.x;
  if (verticalFit != FitMode::Unconstrained) {
    // A fitted height of wrapped content follows the width it now has.
    size.y = GroupOf(o) ? pref.y : PreferredHeightAt(o, size.x);
    // Applied again because the line above has replaced pref.y for content without a group, and
    // PreferredHeightAt does not look at minHeight.
    if (LayoutElement* e = ElementOf(o); e && verticalFit == FitMode::MinSize && e->minHeight >= 0) size.y = e->minHeight;
  }
  const Rect current = rt->rect();
  // RunLayout calls Fit twice in a pass, so a size that already matches is not set again.
  if (size.x != current.w || size.y != current.h) rt->SetSize(size);
}

const engine::Properties<ContentSizeFitter>& ContentSizeFitter::Table() {
  static const engine::Properties<ContentSizeFitter> table{
      engine::Field<&ContentSizeFitter::horizontalFit>("horizontalFit", props::EnumCodec<kFitNames>{}),
      engine::Field<&ContentSizeFitter::verticalFit>("verticalFit", props::EnumCodec<kFitNames>{}),
  };
  return table;
}

void ContentSizeFitter::LoadProperties(const nlohmann::json& p) {
  engine::LoadProperties(Table(), *this, p);
}

nlohmann::json ContentSizeFitter::SaveProperties() const { return engine::SaveProperties(Table(), *this); }

}  // namespace ui
