#pragma once
// A choice among options. A click opens its list, drawn below it and above everything else; a
// click on an entry chooses it, a click anywhere else closes the list. The value is the index of
// the chosen option, always within the options (0 when there are none); a change notifies
// onValueChanged once, only when the value really changes. The caption text shows the choice.
#include <string>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Rect.h"
#include "platform/engine/ui/Selectable.h"
#include "platform/engine/ui/Text.h"

namespace engine::ui {

struct DropdownOption {
  std::string text;
  SpritePtr image;
};

class Dropdown final : public Selectable {
 public:
  const std::vector<DropdownOption>& options() const noexcept { return options_; }
  void addOptions(const std::vector<std::string>& texts);
  void addOptions(const std::vector<DropdownOption>& options);
  // Removes every option; the value goes back to 0 without a notification.
  void clearOptions();

  int value() const noexcept { return value_; }
  void setValue(int value) { assign(value, true); }
  void setValueWithoutNotify(int value) { assign(value, false); }

  Text* captionText() const noexcept { return caption_.get(); }
  void setCaptionText(Text* caption);
  // Shows the chosen option's text in the caption (the setters do it already).
  void refreshShownValue();

  bool isExpanded() const noexcept { return expanded_; }
  void show();
  void hide() noexcept { expanded_ = false; }
  // Screen rectangle of list entry index while expanded: rows as tall as the dropdown, below it.
  Rect itemScreenRect(int index) const;

  Event<int>& onValueChanged() noexcept { return onValueChanged_; }

  void onDisable() override;

 protected:
  bool handlesOwn(PointerAction action) const override { return action == PointerAction::Click; }
  void handleOwn(PointerAction action, const PointerEvent& event, EventSystem& events) override;

 private:
  void assign(int value, bool notify);

  std::vector<DropdownOption> options_;
  int value_ = 0;
  bool expanded_ = false;
  Ref<Text> caption_;
  Event<int> onValueChanged_;
};

}  // namespace engine::ui
