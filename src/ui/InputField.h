#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "ui/Event.h"
#include "ui/Selectable.h"

namespace ui {

class Text;
class TouchRouter;

// A one-line (or multi-line) text entry. A tap focuses it (the touch router keeps the focus);
// typed text comes from the backend's text input or the test driver through the router. Every
// change of the text runs onValueChanged with the new text (typing, deleting, SetText);
// onEndEdit runs with the text when the field loses the focus (Enter, a tap elsewhere, the
// field hidden). characterLimit (0: none) counts characters, not bytes; contentType filters
// what is typed.
//
// The text shows in "textComponent" (by default the child "Text"), the placeholder
// ("placeholder", by default the child "Placeholder") only while the text is empty.
class InputField : public Selectable {
 public:
  enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Password };
  enum class LineType { SingleLine, MultiLine };

  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;

  const std::string& text() const { return text_; }
  // Cut to the character limit; notifies when it changes.
  void SetText(std::string text);
  void SetTextWithoutNotify(std::string text);
  int characterLimit() const { return characterLimit_; }
  void SetCharacterLimit(int limit);
  ContentType contentType() const { return contentType_; }
  void SetContentType(ContentType t) { contentType_ = t; }
  LineType lineType() const { return lineType_; }
  void SetLineType(LineType t) { lineType_ = t; }
  bool readOnly() const { return readOnly_; }
  void SetReadOnly(bool v) { readOnly_ = v; }
  bool isFocused() const { return focused_; }

  Text* textComponent();
  Text* placeholder();

  // ---- editing, called by the touch router for the focused field
  // Appends what the content type and the limit let through, one character at a time.
  void Type(std::string_view utf8);
  void Backspace();
  void OnFocusGained(TouchRouter* router);
  void OnFocusLost();

  void OnPointerClick(const PointerEvent& e) override;
  void OnShown() override;
  void OnHidden() override;

  void LoadProperties(const nlohmann::json& p);
  nlohmann::json SaveProperties() const;
  // The template properties, both directions (engine/Properties.h).
  static const engine::Properties<InputField>& Table();

 private:
  void Set(std::string text, bool notify);
  bool Accepts(char32_t c) const;
  void UpdateShown();

  std::string text_;
  int characterLimit_ = 0;
  ContentType contentType_ = ContentType::Standard;
  LineType lineType_ = LineType::SingleLine;
  bool readOnly_ = false;
  bool focused_ = false;
  TouchRouter* focusRouter_ = nullptr;
  std::string textPath_;
  std::string placeholderPath_;
  bool resolved_ = false;
  engine::Ref<Text> text_component_;
  engine::Ref<Text> placeholder_;
};

}  // namespace ui
