/*
 * Starts the loading routine on this behaviour, which also serves as its overlay.
 */
#include "foundation/LevelManager.h"

#include "foundation/SceneCatalogue.h"

namespace foundation {

void LevelManager::start() { startRoutine(LoadingRoutine(engine(), *this, scenes::SignIn, PercentForm::Decimal)); }

}  // namespace foundation
