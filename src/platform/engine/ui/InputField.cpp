/*
 * Keeps the text, the shown label and the focus state of a field in step. Every text change passes
 * through assign, which cuts, stores, refreshes and then notifies. The focused flag gates typing,
 * and clearing it is what ends an edit, whether by submit, deselection or disabling.
 */
#include "platform/engine/ui/InputField.h"

#include <algorithm>

#include "platform/engine/ui/Utf8.h"

namespace engine::ui {

void InputField::assign(std::string text, bool notify) {
  if (characterLimit_ > 0) text = std::string(utf8::prefix(text, characterLimit_));
  // Compared after the cut: with limit 3, typing "d" onto "abc" gives "abc" again and notifies
  // nobody.
  const bool changed = text != text_;
  text_ = std::move(text);
  refreshLabel();
  if (changed && notify) onValueChanged_.invoke(text_);
}

void InputField::setText(std::string text) { assign(std::move(text), true); }

void InputField::setTextWithoutNotify(std::string text) { assign(std::move(text), false); }

void InputField::setContentType(ContentType type) {
  contentType_ = type;
  refreshLabel();
}

void InputField::setCharacterLimit(std::size_t limit) {
  characterLimit_ = limit;
  // Running the current text through assign cuts it at once; a limit it already fits in changes
  // nothing and stays silent.
  assign(text_, true);
}

void InputField::setTextComponent(Text* text) {
  textComponent_ = text;
  refreshLabel();
}

void InputField::setPlaceholder(Graphic* placeholder) {
  placeholder_ = placeholder;
  refreshLabel();
}

std::string InputField::displayText() const {
  // Counts code points, so a two-byte "é" shows one mask character.
  if (contentType_ == ContentType::Password) return std::string(utf8::length(text_), maskCharacter);
  return text_;
}

void InputField::refreshLabel() {
  if (Text* label = textComponent_.get()) label->setText(displayText());
  if (Graphic* placeholder = placeholder_.get()) placeholder->setEnabled(text_.empty());
}

void InputField::activate() {
  if (focused_ || !isInteractable()) return;
  // Set before select(), so that a selection callback re-entering activate() returns at once.
  focused_ = true;
  select();
}

void InputField::deactivate() {
  if (!focused_) return;
  // Cleared before the event, so submitting and then losing the selection reports the end of the
  // edit once.
  focused_ = false;
  onEndEdit_.invoke(text_);
}

void InputField::type(std::string_view typed) {
  if (!focused_ || !isInteractable()) return;
  std::string added;
  std::copy_if(typed.begin(), typed.end(), std::back_inserter(added), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    // Filters byte by byte, which is sound for UTF-8 because the bytes of multi-byte characters
    // are all 0x80 or above; "a\nb" adds "ab".
    return byte >= 0x20U && byte != 0x7FU;
  });
  assign(text_ + added, true);
}

void InputField::backspace() {
  if (!focused_ || !isInteractable() || text_.empty()) return;
  assign(std::string(utf8::dropLast(text_)), true);
}

void InputField::onSelected() { activate(); }

void InputField::onDeselected() { deactivate(); }

void InputField::onDisable() {
  Selectable::onDisable();
  deactivate();
}

void InputField::handleOwn(PointerAction /*action*/, const PointerEvent& /*event*/, EventSystem& /*events*/) { activate(); }

}  // namespace engine::ui
