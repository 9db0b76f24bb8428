#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "ui/Event.h"
#include "ui/Selectable.h"
#include "ui/text/Color.h"

namespace ui {

class Image;
class Text;

// A choice among options. The caption ("captionText" of the template, by default the child
// "Label") shows the chosen option. A tap opens the list: a child "DropdownList" drawn above
// everything, with one row "Item<i>" (i from 0) per option and a transparent blocker over the
// rest of the screen; a tap on a row chooses it, a tap anywhere else closes the list.
//
// onValueChanged runs with the new index whenever the value changes, from the list or from
// SetValue in code (SetValueWithoutNotify changes it silently); setting the value it already
// has runs nothing. The value is kept within the options (0 when there are none).
class Dropdown : public Selectable {
 public:
  struct OptionData {
    std::string text;
    std::string image;  // resource path of a picture, optional
    friend bool operator==(const OptionData&, const OptionData&) = default;
  };

  Event<int> onValueChanged;

  const std::vector<OptionData>& options() const { return options_; }
  void SetOptions(std::vector<OptionData> options);
  void AddOptions(const std::vector<std::string>& texts);
  void AddOptions(const std::vector<OptionData>& options);
  void ClearOptions();

  int value() const { return value_; }
  void SetValue(int v) { Set(v, true); }
  void SetValueWithoutNotify(int v) { Set(v, false); }
  // Shows the chosen option in the caption (after the options were changed in place).
  void RefreshShownValue();

  Text* captionText();
  Image* captionImage();

  bool isExpanded() const;
  void Show();
  void Hide();

  void OnPointerClick(const PointerEvent& e) override;
  void OnShown() override;
  void OnHidden() override;

  void LoadProperties(const nlohmann::json& p);
  nlohmann::json SaveProperties() const;

 private:
  void Set(int v, bool notify);
  int Clamp(int v) const;
  void Choose(int index);

  std::vector<OptionData> options_;
  int value_ = 0;
  std::string captionTextPath_;
  std::string captionImagePath_;
  bool resolved_ = false;
  engine::Ref<Text> caption_;
  engine::Ref<Image> captionImage_;
  engine::Ref<engine::Object> list_;
  Color listColor_{0.12f, 0.12f, 0.14f, 0.96f};
  Color itemColor_{0.2f, 0.2f, 0.24f, 1.0f};
  Color selectedItemColor_{0.32f, 0.32f, 0.4f, 1.0f};
  Color itemTextColor_ = colors::kWhite;
  float itemHeight_ = 0;  // 0: the height of the dropdown
};

}  // namespace ui
