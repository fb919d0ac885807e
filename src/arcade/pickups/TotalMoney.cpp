/*
 * Keeps a text label showing the profile's money by listening for changes, and polls the window
 * stack every frame to decide whether the label is drawn.
 */
#include "arcade/pickups/TotalMoney.h"

#include <string>

#include "menus/Window.h"
#include "menus/WindowsController.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Text.h"
#include "platform/kit/PlayerProfile.h"

namespace arcade {

void TotalMoney::awake() {
  if (auto* label = getComponent<engine::ui::Text>()) TotalMoneyText = *label;
  moneyListener = kit::PlayerProfile::moneyChanged().addListener([this](int money) { SetMoney(money); });
  // Writes the amount held now, so the label is right before the first change is announced.
  SetMoney(kit::PlayerProfile::money());
}

void TotalMoney::update() {
  engine::ui::Text* label = TotalMoneyText.get();
  if (label == nullptr) return;
  const menus::WindowsController* windows = menus::WindowsController::Instance();
  label->setEnabled(windows != nullptr && windows->HasWindowsHistory());
}

// The listener captures this, so it must go before the object does.
void TotalMoney::onDestroy() { kit::PlayerProfile::moneyChanged().removeListener(moneyListener); }

void TotalMoney::SetMoney(int money) {
  if (engine::ui::Text* label = TotalMoneyText.get()) label->setText("$" + std::to_string(money));
}

}  // namespace arcade
