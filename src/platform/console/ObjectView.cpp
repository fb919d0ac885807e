/*
 * Turns a scene object into the one-line text that the console prints and compares. describe asks
 * for components in a fixed order and the first one present decides the form, so an object that
 * carries several shows only one of them.
 */
#include "platform/console/ObjectView.h"

#include <array>
#include <charconv>

#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"

namespace console {

namespace {
const char* flag(bool value) { return value ? "1" : "0"; }
}  // namespace

std::string formatNumber(float value) {
  std::array<char, 32> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  // to_chars writes no terminating null, so the length comes from result.ptr. The shortest form of
  // a float fits easily in 32 characters.
  return std::string(buffer.data(), result.ptr);
}

std::string describe(const engine::SceneObject& object) {
  const std::string active = std::string("active=") + flag(object.activeInHierarchy());
  // Asked before Text, so an object that holds both shows the input field's text.
  if (const auto* field = object.getComponent<engine::ui::InputField>()) return field->text();
  if (const auto* text = object.getComponent<engine::ui::Text>()) return text->plainText();
  if (const auto* toggle = object.getComponent<engine::ui::Toggle>()) return std::string("toggle on=") + flag(toggle->isOn());
  if (const auto* button = object.getComponent<engine::ui::Button>()) {
    return std::string("button interactable=") + flag(button->interactable()) + " " + active;
  }
  if (const auto* image = object.getComponent<engine::ui::Image>()) {
    return "image fill=" + formatNumber(image->fillAmount()) + " " + active;
  }
  return "object " + active;
}

}  // namespace console
