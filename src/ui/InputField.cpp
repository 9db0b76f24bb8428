/*
 * Holds the text of an editable field and mirrors it into a text child, with a placeholder shown
 * while it is empty. Typing, deleting and setting the text all end in Set, which applies the
 * character limit, stores the text, updates the children and then runs onValueChanged. A click
 * asks the touch router for focus; losing focus runs onEndEdit. The content type filters only
 * typed characters, not text set by code or loaded.
 */
#include "ui/InputField.h"

#include <nlohmann/json.hpp>

#include "ui/ObjectPath.h"
#include "ui/PropertyReader.h"
#include "ui/Text.h"
#include "ui/TouchRouter.h"
#include "ui/text/Utf8.h"

namespace ui {

namespace {
const char* const kContentNames[] = {"Standard", "IntegerNumber", "DecimalNumber", "Alphanumeric", "Password"};
const char* const kLineNames[] = {"SingleLine", "MultiLine"};

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
}  // namespace

void InputField::SetText(std::string text) { Set(std::move(text), true); }

void InputField::SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }

void InputField::Set(std::string text, bool notify) {
  // The limit counts characters, not bytes: with limit 3, "añbc" is cut to "añb", which is 4
  // bytes. A limit of 0 means none.
  if (characterLimit_ > 0 && Utf8Length(text) > static_cast<std::size_t>(characterLimit_)) {
    text = Utf8Prefix(text, static_cast<std::size_t>(characterLimit_));
  }
  if (text == text_) {
    UpdateShown();
    return;
  }
  text_ = std::move(text);
  UpdateShown();
  if (notify) onValueChanged.Invoke(text_);
}

void InputField::SetCharacterLimit(int limit) {
  characterLimit_ = limit < 0 ? 0 : limit;
  // Applies the new limit at once: limit 3 turns "hello" into "hel" and runs onValueChanged.
  Set(text_, true);
}

bool InputField::Accepts(char32_t c) const {
  // A carriage return is refused in both line types, so a pasted "\r\n" gives one line break in a
  // multi-line field.
  if (c == U'\n' || c == U'\r') return lineType_ == LineType::MultiLine && c == U'\n';
  if (c < 0x20) return false;
  switch (contentType_) {
    case ContentType::IntegerNumber:
      // Typing only appends, so an empty text means the minus would be the first character.
      return IsDigit(c) || (c == U'-' && text_.empty());
    case ContentType::DecimalNumber:
      return IsDigit(c) || (c == U'-' && text_.empty()) || (c == U'.' && text_.find('.') == std::string::npos);
    case ContentType::Alphanumeric:
      return IsDigit(c) || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
    case ContentType::Standard:
    case ContentType::Password:
      return true;
  }
  return true;
}

void InputField::Type(std::string_view utf8) {
  if (readOnly_ || !IsInteractable()) return;
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    // Moves pos past the character, which is why a refused one can simply be skipped. Typing
    // "12a3" into an integer field gives "123" and three change events.
    const char32_t c = DecodeUtf8At(utf8, pos);
    if (!Accepts(c)) continue;
    if (characterLimit_ > 0 && Utf8Length(text_) >= static_cast<std::size_t>(characterLimit_)) break;
    // Read afresh for each character, so a change made by a listener in between is kept.
    std::string next = text_;
    AppendUtf8(next, c);
    Set(std::move(next), true);
  }
}

void InputField::Backspace() {
  if (readOnly_ || !IsInteractable() || text_.empty()) return;
  const std::vector<std::size_t> bounds = Utf8Boundaries(text_);
  // The boundaries end with the text's length, so the last but one is where the last character
  // starts: "añ" has 0, 1, 3 and is cut at 1, removing both bytes of "ñ".
  Set(text_.substr(0, bounds[bounds.size() - 2]), true);
}

void InputField::OnFocusGained(TouchRouter* router) {
  focused_ = true;
  // Kept so that OnHidden can give the focus back to the same router.
  focusRouter_ = router;
  SetSelectedLook(true);
}

void InputField::OnFocusLost() {
  if (!focused_) return;
  // Cleared before the event, so a second call, even from a listener, returns early and onEndEdit
  // runs once per focus.
  focused_ = false;
  focusRouter_ = nullptr;
  SetSelectedLook(false);
  onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(const PointerEvent& e) {
  if (!IsInteractable() || !e.router) return;
  e.router->SetFocus(this);
}

Text* InputField::textComponent() {
  if (!resolved_ && object()) {
    // Both children are looked up once, found or not, so the paths must be loaded before the first
    // call.
    resolved_ = true;
    engine::Object* t = ResolveObjectPath(object(), textPath_.empty() ? "Text" : textPath_);
    engine::Object* ph = ResolveObjectPath(object(), placeholderPath_.empty() ? "Placeholder" : placeholderPath_);
    text_component_ = t ? t->GetComponent<Text>() : nullptr;
    placeholder_ = ph ? ph->GetComponent<Text>() : nullptr;
  }
  return text_component_.get();
}

Text* InputField::placeholder() {
  textComponent();
  return placeholder_.get();
}

void InputField::UpdateShown() {
  if (!object()) return;
  if (Text* t = textComponent()) {
    if (contentType_ == ContentType::Password) {
      // One star per character, not per byte: "añ" shows two.
      t->SetText(std::string(Utf8Length(text_), '*'));
    } else {
      t->SetText(text_);
    }
    // What a player typed is shown as typed, tags and all.
    t->SetRichText(false);
  }
  // Hides the placeholder through its fade, leaving its own colour untouched.
  if (Text* ph = placeholder()) ph->SetCrossFadeAlpha(text_.empty() ? 1.0f : 0.0f);
}

void InputField::OnShown() {
  Selectable::OnShown();
  UpdateShown();
}

void InputField::OnHidden() {
  Selectable::OnHidden();
  if (!focused_) return;
  // The router is asked to let go first, so that it does not keep a hidden field focused.
  if (focusRouter_) {
    focusRouter_->SetFocus(nullptr);
  } else {
    OnFocusLost();
  }
}

const engine::Properties<InputField>& InputField::Table() {
  static const engine::Properties<InputField> table = engine::Including<InputField>(
      SelectableTable(), {
      engine::Field<&InputField::text_>("text", props::Codec{}),
      engine::Field<&InputField::characterLimit_>("characterLimit", props::Codec{}),
      engine::Field<&InputField::contentType_>("contentType", props::EnumCodec<kContentNames>{}),
      engine::Field<&InputField::lineType_>("lineType", props::EnumCodec<kLineNames>{}),
      engine::Field<&InputField::readOnly_>("readOnly", props::Codec{}),
      engine::Field<&InputField::textPath_>("textComponent", props::Codec{}),
      engine::Field<&InputField::placeholderPath_>("placeholder", props::Codec{}),
                  });
  return table;
}

void InputField::LoadProperties(const nlohmann::json& p) {
  engine::LoadProperties(Table(), *this, p);
  // The table writes text_ directly, past Set, so the limit is applied here once both values are
  // read. No event runs, and OnShown displays the result.
  if (characterLimit_ > 0 && Utf8Length(text_) > static_cast<std::size_t>(characterLimit_)) {
    text_ = Utf8Prefix(text_, static_cast<std::size_t>(characterLimit_));
  }
}

nlohmann::json InputField::SaveProperties() const { return engine::SaveProperties(Table(), *this); }

}  // namespace ui
