/*
 * Keeps a list of options and the index of the chosen one, copies that choice into a caption text
 * and picture, and builds the pop-up list as child objects only while it is open. A click goes
 * through OnPointerClick to Show or Hide; a click on a row goes through Choose, which closes the
 * list and then sets the value. Code that changes the options or the value keeps value_ inside the
 * options, because RefreshShownValue indexes with it unchecked. Loading touches no caption, which
 * is filled in when the dropdown is shown.
 */
#include "ui/Dropdown.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/Object.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/ObjectPath.h"
#include "ui/PropertyReader.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace ui {

namespace {
constexpr int kListSortingOrder = 30000;
}

void Dropdown::SetOptions(std::vector<OptionData> options) {
  // A shorter list can move the value: index 5 with three new options becomes 2. This happens
  // without onValueChanged.
  options_ = std::move(options);
  value_ = Clamp(value_);
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  for (const std::string& t : texts) options_.push_back(OptionData{t, ""});
  // No clamp is needed, since appending cannot push the index out of range. The refresh matters
  // when the list was empty: option 0 becomes the shown one.
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& options) {
  options_.insert(options_.end(), options.begin(), options.end());
  RefreshShownValue();
}

void Dropdown::ClearOptions() {
  options_.clear();
  value_ = 0;
  RefreshShownValue();
}

int Dropdown::Clamp(int v) const {
  // Must come first: with no options the upper bound would be -1, and std::clamp is undefined when
  // the upper bound is below the lower. With three options, 7 gives 2 and -1 gives 0.
  if (options_.empty()) return 0;
  return std::clamp(v, 0, static_cast<int>(options_.size()) - 1);
}

void Dropdown::Set(int v, bool notify) {
  const int next = Clamp(v);
  // Compared after clamping: with three options and value 2, a request for 9 is no change and runs
  // no event. The caption is still refreshed, as the option's text may differ.
  if (next == value_) {
    RefreshShownValue();
    return;
  }
  // Stored before the event, so that a listener reading value() gets the new index.
  value_ = next;
  RefreshShownValue();
  if (notify) onValueChanged.Invoke(value_);
}

Text* Dropdown::captionText() {
  if (!resolved_ && object()) {
    // Set before the lookup, so a caption that is not found is not searched for again. The paths
    // must therefore be loaded before the first call.
    resolved_ = true;
    engine::Object* t = ResolveObjectPath(object(), captionTextPath_.empty() ? "Label" : captionTextPath_);
    caption_ = t ? t->GetComponent<Text>() : nullptr;
    if (!captionImagePath_.empty()) {
      engine::Object* i = ResolveObjectPath(object(), captionImagePath_);
      captionImage_ = i ? i->GetComponent<Image>() : nullptr;
    }
  }
  return caption_.get();
}

Image* Dropdown::captionImage() {
  // Called for its side effect: it looks up both captions.
  captionText();
  return captionImage_.get();
}

void Dropdown::RefreshShownValue() {
  if (!object()) return;
  const OptionData* shown = options_.empty() ? nullptr : &options_[static_cast<std::size_t>(value_)];
  if (Text* t = captionText()) t->SetText(shown ? shown->text : std::string());
  if (Image* i = captionImage()) i->SetSpritePath(shown ? shown->image : std::string());
}

bool Dropdown::isExpanded() const { return static_cast<bool>(list_); }

void Dropdown::Show() {
  if (isExpanded() || !object() || !object()->activeInHierarchy()) return;
  const Rect own = WorldRect(object());
  // Without an itemHeight a row is as high as the dropdown, and at least 1 pixel.
  const float rowHeight = itemHeight_ > 0 ? itemHeight_ : std::max(own.h, 1.0f);
  // For a dropdown at y 1100, 60 high, with five rows of 60, the list is 300: 1160 + 300 passes
  // 1280 and 1100 - 300 is still 800, so it opens upwards. When neither side has room it opens
  // downwards.
  const float listHeight = rowHeight * static_cast<float>(options_.size());
  // Open downwards unless the list would leave the canvas, then upwards.
  const bool up = own.yMax() + listHeight > kCanvasHeight && own.y - listHeight >= 0;

  engine::Object* list = engine::Object::Create("DropdownList", object());
  list_ = list;
  Canvas* canvas = list->AddComponent<Canvas>();
  // The list sits below the dropdown's own canvas and would be drawn as part of it without this,
  // under whatever comes later in the tree.
  canvas->SetOverrideSorting(true);
  canvas->SetSortingOrder(kListSortingOrder);
  RectTransform* lrt = list->AddComponent<RectTransform>();
  if (up) {
    // y grows downwards, so pivot y 1 is the list's bottom edge; it is anchored to the dropdown's
    // top edge.
    lrt->SetPivot({0, 1});
    lrt->SetAnchors({0, 0}, {1, 0});
  } else {
    lrt->SetPivot({0, 0});
    lrt->SetAnchors({0, 1}, {1, 1});
  }
  lrt->SetSizeDelta({0, listHeight});
  lrt->SetAnchoredPosition({0, 0});
  list->AddComponent<Image>()->SetColor(listColor_);

  // The blocker covers the canvas, under the rows: a tap beside the list closes it.
  engine::Object* blocker = engine::Object::Create("Blocker", list);
  RectTransform* brt = blocker->AddComponent<RectTransform>();
  brt->SetPivot({0, 0});
  // Read only after the list has been placed, because the blocker and the rows are measured from
  // it.
  const Rect listRect = WorldRect(list);
  // Cancels the list's own offset: for a list at (40, 800) the blocker starts at (-40, -800), the
  // canvas corner. Being created before the rows, it lies under them.
  brt->PlaceInParent(Rect{-listRect.x, -listRect.y, kCanvasWidth, kCanvasHeight});
  blocker->AddComponent<Image>()->SetColor(colors::kClear);
  blocker->AddComponent<Button>()->onClick.AddListener([this] { Hide(); });

  const Text* caption = captionText();
  const int fontSize = caption ? caption->fontSize() : 24;
  for (std::size_t i = 0; i < options_.size(); ++i) {
    engine::Object* row = engine::Object::Create("Item" + std::to_string(i), list);
    RectTransform* rrt = row->AddComponent<RectTransform>();
    rrt->SetPivot({0, 0});
    rrt->PlaceInParent(Rect{0, rowHeight * static_cast<float>(i), listRect.w, rowHeight});
    row->AddComponent<Image>()->SetColor(static_cast<int>(i) == value_ ? selectedItemColor_ : itemColor_);
    const int index = static_cast<int>(i);
    row->AddComponent<Button>()->onClick.AddListener([this, index] { Choose(index); });
    engine::Object* label = engine::Object::Create("Text", row);
    RectTransform* trt = label->AddComponent<RectTransform>();
    trt->SetAnchors({0, 0}, {1, 1});
    trt->SetPivot({0.5f, 0.5f});
    // Stretched over the row and centred, the label is 24 pixels narrower, which leaves 12 on each
    // side.
    trt->SetSizeDelta({-24, 0});
    trt->SetAnchoredPosition({0, 0});
    Text* text = label->AddComponent<Text>();
    text->SetText(options_[i].text);
    text->SetFontSize(fontSize);
    text->SetColor(itemTextColor_);
    text->SetAlignment(TextAnchor::MiddleLeft);
    text->SetHorizontalOverflow(HorizontalOverflow::Overflow);
  }
}

void Dropdown::Hide() {
  // Does nothing when no list is open. The reference is cleared at once, so isExpanded is false as
  // soon as this returns.
  if (engine::Object* list = list_.get()) list->Destroy();
  list_ = nullptr;
}

void Dropdown::Choose(int index) {
  // Closed first, so that a listener of onValueChanged finds the list gone and may open it again.
  Hide();
  SetValue(index);
}

void Dropdown::OnPointerClick(const PointerEvent&) {
  if (!IsInteractable()) return;
  if (isExpanded()) {
    Hide();
  } else {
    Show();
  }
}

void Dropdown::OnShown() {
  Selectable::OnShown();
  RefreshShownValue();
}

void Dropdown::OnHidden() {
  Selectable::OnHidden();
  // The list closes with the dropdown, so showing it again does not bring back an open list.
  Hide();
}

void Dropdown::LoadProperties(const nlohmann::json& p) {
  LoadSelectableProperties(p);
  if (auto it = p.find("options"); it != p.end()) {
    if (!it->is_array()) throw std::invalid_argument("property \"options\": expected a list");
    // A list in the template replaces the earlier options; without the key they stay.
    options_.clear();
    for (const nlohmann::json& o : *it) {
      if (o.is_string()) {
        options_.push_back(OptionData{o.get<std::string>(), ""});
      } else if (o.is_object()) {
        OptionData d;
        props::Read(o, "text", d.text);
        props::Read(o, "image", d.image);
        options_.push_back(std::move(d));
      } else {
        throw std::invalid_argument("property \"options\": an option is a text or {\"text\", \"image\"}");
      }
    }
  }
  props::Read(p, "value", value_);
  // Needs the options read above: value 4 with three options loads as 2. No event runs.
  value_ = Clamp(value_);
  props::Read(p, "captionText", captionTextPath_);
  props::Read(p, "captionImage", captionImagePath_);
  props::Read(p, "listColor", listColor_);
  props::Read(p, "itemColor", itemColor_);
  props::Read(p, "selectedItemColor", selectedItemColor_);
  props::Read(p, "itemTextColor", itemTextColor_);
  props::Read(p, "itemHeight", itemHeight_);
}

nlohmann::json Dropdown::SaveProperties() const {
  nlohmann::json p;
  SaveSelectableProperties(p);
  nlohmann::json list = nlohmann::json::array();
  // Options are written in the object form, also those that were loaded as plain texts.
  for (const OptionData& o : options_) list.push_back({{"text", o.text}, {"image", o.image}});
  p["options"] = list;
  p["value"] = value_;
  p["captionText"] = captionTextPath_;
  p["captionImage"] = captionImagePath_;
  p["listColor"] = props::WriteColor(listColor_);
  p["itemColor"] = props::WriteColor(itemColor_);
  p["selectedItemColor"] = props::WriteColor(selectedItemColor_);
  p["itemTextColor"] = props::WriteColor(itemTextColor_);
  p["itemHeight"] = itemHeight_;
  return p;
}

}  // namespace ui
