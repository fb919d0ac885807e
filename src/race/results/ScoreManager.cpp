/*
 * Copies the name once in start, so a later change of name is not picked up, while the coin label
 * is read afresh from the preferences in each update.
 */
#include "race/results/ScoreManager.h"

#include <string>

#include "LoginFramwork/SignInController.h"
#include "foundation/PreferenceKeys.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/Text.h"

namespace race {

void ScoreManager::start() {
  if (message) message->setText(Orvane::Script::LoginFramwork::Login::SignInController::playerName);
}

void ScoreManager::update() {
  if (Score) Score->setText(std::to_string(engine().preferences().getInt(foundation::keys::Score)));
}

}  // namespace race
