/*
 * Leaves the wait to a routine, so start() does not block and the scene changes when the routine
 * resumes.
 */
#include "foundation/SplashsceneLoader.h"

#include "foundation/SceneCatalogue.h"
#include "platform/engine/Engine.h"

namespace foundation {

void SplashsceneLoader::start() { startRoutine(LoadAfterTimer()); }

engine::Routine SplashsceneLoader::LoadAfterTimer() {
  co_await engine::WaitForSeconds{timer};
  engine().scenes().loadScene(scenes::SignIn);
}

}  // namespace foundation
