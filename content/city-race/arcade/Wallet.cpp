// The wallet on the heads-up display, under the lap times: the coin total, counted up by 10 for
// every coin taken, and the profile's money, which shows while the pause menu's windows are open.
#include "arcade/pickups/DisplayCoin.h"
#include "arcade/pickups/TotalMoney.h"
#include "content/city-race/arcade/ArcadeParts.h"
#include "content/city-race/hud/HudWidgets.h"
#include "content/city-race/hud/RaceHud.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Text.h"

namespace cityrace::arcadeparts {

void placeWallet(const RaceHud& hud) {
  engine::SceneObject* display = hud.hud.get();
  if (display == nullptr) return;
  engine::SceneObject& pane = hud::addPane(*display, "CoinPanel", {0.5f, 1.0f}, {0.0f, -64.0f}, {300.0f, 48.0f});
  engine::ui::Text& coins = hud::addLabel(pane, "Coins", "0", {-60.0f, 0.0f}, {160.0f, 44.0f}, 26, hud::colours::accent);
  pane.addComponent<arcade::DisplayCoin>().displayScore = coins;
  engine::ui::Text& money = hud::addLabel(pane, "Money", "", {90.0f, 0.0f}, {120.0f, 44.0f}, 22);
  money.sceneObject().addComponent<arcade::TotalMoney>();
}

}  // namespace cityrace::arcadeparts
