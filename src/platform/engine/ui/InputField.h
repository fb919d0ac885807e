#pragma once
// A one-line text entry. It takes typed text while it has the input focus (selected and
// interactable); losing the focus or submitting ends the edit. Its text widget shows the display
// text (masked for passwords) and its placeholder graphic is enabled exactly while the text is
// empty. Lengths count characters (UTF-8 code points), not bytes.
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/engine/Ref.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/Selectable.h"
#include "platform/engine/ui/Text.h"

namespace engine::ui {

enum class ContentType { Standard, Password };

class InputField final : public Selectable {
 public:
  static constexpr char maskCharacter = '*';

  const std::string& text() const noexcept { return text_; }
  // Cut to the character limit; notifies onValueChanged when the text changes.
  void setText(std::string text);
  void setTextWithoutNotify(std::string text);

  ContentType contentType() const noexcept { return contentType_; }
  // Refreshes the shown text at once.
  void setContentType(ContentType type);
  // 0 means no limit; a lower limit cuts the text (and notifies).
  std::size_t characterLimit() const noexcept { return characterLimit_; }
  void setCharacterLimit(std::size_t limit);

  Text* textComponent() const noexcept { return textComponent_.get(); }
  void setTextComponent(Text* text);
  Graphic* placeholder() const noexcept { return placeholder_.get(); }
  void setPlaceholder(Graphic* placeholder);

  // The text as shown: one mask character per character for passwords.
  std::string displayText() const;

  bool isFocused() const noexcept { return focused_; }
  // Takes the focus (selects the field) / ends the edit (onEndEdit with the text).
  void activate();
  void deactivate();
  // Typing, while focused: inserts at the end up to the limit (control characters are dropped),
  // removes the last character, or ends the edit.
  void type(std::string_view typed);
  void backspace();
  void submit() { deactivate(); }

  Event<const std::string&>& onValueChanged() noexcept { return onValueChanged_; }
  Event<const std::string&>& onEndEdit() noexcept { return onEndEdit_; }

  void onDisable() override;

 protected:
  void onSelected() override;
  void onDeselected() override;
  bool handlesOwn(PointerAction action) const override { return action == PointerAction::Click; }
  void handleOwn(PointerAction action, const PointerEvent& event, EventSystem& events) override;

 private:
  void assign(std::string text, bool notify);
  void refreshLabel();

  std::string text_;
  ContentType contentType_ = ContentType::Standard;
  std::size_t characterLimit_ = 0;
  bool focused_ = false;
  Ref<Text> textComponent_;
  Ref<Graphic> placeholder_;
  Event<const std::string&> onValueChanged_;
  Event<const std::string&> onEndEdit_;
};

}  // namespace engine::ui
