#pragma once
// The money label of the kit's menu windows: "$" and the player profile's money, kept up to date
// through the profile's money notification, and drawn only while the window stack has history
// (no window stack: no history).
// The label is the text widget on this behaviour's own object; it is shown and hidden by its
// enabled flag, so this behaviour keeps running while the label is hidden.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Event.h"

namespace engine::ui {
class Text;
}

namespace arcade {

class TotalMoney final : public engine::Behaviour {
 public:
  void awake() override;
  void update() override;
  void onDestroy() override;

  void SetMoney(int money);

 private:
  engine::Ref<engine::ui::Text> TotalMoneyText;
  engine::ui::ListenerId moneyListener = 0;
};

}  // namespace arcade
