/*
 * Polls the flag that coins raise and keeps the running total in the preference store, updating
 * label and store together.
 */
#include "arcade/pickups/DisplayCoin.h"

#include <string>

#include "arcade/pickups/DestroyCoin.h"
#include "foundation/PreferenceKeys.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/Text.h"

namespace arcade {

void DisplayCoin::awake() { show(engine().preferences().getInt(foundation::keys::Score)); }

void DisplayCoin::update() {
  if (!DestroyCoin::IsScore) return;
  engine::PreferenceStore& preferences = engine().preferences();
  // Read from the store each time, so changes made elsewhere are kept: a stored 120 becomes 130.
  totalScore = preferences.getInt(foundation::keys::Score) + coinValue;
  show(totalScore);
  preferences.setInt(foundation::keys::Score, totalScore);
  // Left raised, the flag would add another 10 on the next frame.
  DestroyCoin::IsScore = false;
}

void DisplayCoin::show(int total) {
  if (engine::ui::Text* label = displayScore.get()) label->setText(std::to_string(total));
}

}  // namespace arcade
