#pragma once
// A number field with plus and minus buttons: each press adds or takes away one step; minus
// never takes the number below 0. The number is shown in a text and mirrored in a second text
// (the first child of the text's first child).
#include <optional>
#include <string_view>

#include "platform/engine/Behaviour.h"

namespace engine::ui {
class Text;
}

namespace menus {

// The whole text as an integer (blanks around it and a sign allowed); none when it is not one.
std::optional<int> parseInteger(std::string_view text);

class PlusMinusManager final : public engine::Behaviour {
 public:
  int Index = 1;   // the step
  int values = 0;  // the number shown
  engine::Ref<engine::ui::Text> OutputTxt;

  void start() override;
  // true: plus; false: minus.
  void OnValue(bool SignPlusMinus);

 private:
  void show();
};

}  // namespace menus
