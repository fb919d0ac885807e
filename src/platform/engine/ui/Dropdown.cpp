/*
 * Holds the options, the chosen index and whether the list is open. Choices go through assign,
 * which keeps the index within the options, and the caption is refreshed when options or choice
 * change. Opening only sets a flag: the EventSystem looks for expanded lists, tests their rows
 * with itemScreenRect and hides them on release.
 */
#include "platform/engine/ui/Dropdown.h"

#include <algorithm>

#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/RectTransform.h"

namespace engine::ui {

void Dropdown::addOptions(const std::vector<std::string>& texts) {
  for (const std::string& text : texts) options_.push_back({text, nullptr});
  refreshShownValue();
}

void Dropdown::addOptions(const std::vector<DropdownOption>& options) {
  options_.insert(options_.end(), options.begin(), options.end());
  refreshShownValue();
}

void Dropdown::clearOptions() {
  options_.clear();
  value_ = 0;
  refreshShownValue();
}

void Dropdown::assign(int value, bool notify) {
  const int last = static_cast<int>(options_.size()) - 1;
  // std::clamp needs last to be at least 0, so an empty list is handled apart. With three options,
  // 7 becomes 2.
  const int next = last < 0 ? 0 : std::clamp(value, 0, last);
  if (next == value_) return;
  value_ = next;
  refreshShownValue();
  if (notify) onValueChanged_.invoke(value_);
}

void Dropdown::setCaptionText(Text* caption) {
  caption_ = caption;
  refreshShownValue();
}

void Dropdown::refreshShownValue() {
  if (Text* caption = caption_.get()) {
    caption->setText(options_.empty() ? std::string() : options_[static_cast<std::size_t>(value_)].text);
  }
}

void Dropdown::show() {
  if (isInteractable()) expanded_ = true;
}

Rect Dropdown::itemScreenRect(int index) const {
  const auto* rect = getComponent<RectTransform>();
  if (rect == nullptr) return {};
  const Rect box = rect->worldRect();
  // Rows go downwards as y falls: for a box starting at y = 100 with height 30, row 0 starts at 70
  // and row 1 at 40.
  return {{box.min.x, box.min.y - static_cast<float>(index + 1) * box.height()}, box.size};
}

void Dropdown::onDisable() {
  Selectable::onDisable();
  hide();
}

void Dropdown::handleOwn(PointerAction /*action*/, const PointerEvent& /*event*/, EventSystem& /*events*/) { show(); }

}  // namespace engine::ui
