/*
 * Starts the asynchronous sign-in load and writes the control mode in the same call, without
 * waiting for the load to finish.
 */
#include "foundation/SplashlManager.h"

#include "foundation/PreferenceKeys.h"
#include "foundation/SceneCatalogue.h"
#include "platform/engine/Engine.h"

namespace foundation {

void SplashlManager::start() {
  startRoutine(LoadingRoutine(engine(), *this, scenes::SignIn, PercentForm::Whole));
  engine().preferences().setString(keys::SelectedToggle, keys::controlAutomatic);
}

}  // namespace foundation
