/*
 * Steps a whole number shown in a text field up or down by Index. start reads the initial number
 * from the field through parseInteger, OnValue adds or subtracts within limits, and show writes
 * the result to the field and its mirror.
 */
#include "menus/garage/PlusMinusManager.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/ui/Text.h"

namespace menus {

std::optional<int> parseInteger(std::string_view text) {
  constexpr std::string_view blanks = " \t\r\n";
  const auto first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(blanks) - first + 1);
  // from_chars takes no leading plus, so "+5" is cut to "5"; "+-5" keeps its plus and is refused.
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Refuses numbers beyond int as well as trailing text, as in "12a".
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

void PlusMinusManager::start() {
  values = 0;
  if (!OutputTxt) return;
  if (const std::optional<int> parsed = parseInteger(OutputTxt->text())) {
    values = *parsed;
  } else {
    engine().log().warning("'" + OutputTxt->text() + "' is not a whole number; the field starts at 0");
  }
}

void PlusMinusManager::OnValue(bool SignPlusMinus) {
  // Worked out wide so a huge number saturates instead of overflowing.
  const long long step = Index;
  if (SignPlusMinus) {
    values = static_cast<int>(std::min<long long>(values + step, std::numeric_limits<int>::max()));
    show();
    engine().log().info("Plus");
    return;
  }
  // Values at or below 0 are left alone. With a step of 5, 3 goes to 0, not -2.
  if (values > 0) {
    values = static_cast<int>(std::max<long long>(values - step, 0));
    show();
  }
  engine().log().info("Minus");
}

void PlusMinusManager::show() {
  if (!OutputTxt) return;
  OutputTxt->setText(std::to_string(values));
  // The mirror text is the first child of the field's first child; without one just the field is
  // updated.
  engine::Transform* holder = OutputTxt->transform().child(0);
  engine::Transform* mirrorObject = holder ? holder->child(0) : nullptr;
  if (auto* mirror = mirrorObject ? mirrorObject->sceneObject().getComponent<engine::ui::Text>() : nullptr) {
    mirror->setText(OutputTxt->text());
  }
}

}  // namespace menus
