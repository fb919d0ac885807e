/*
 * Decides once, in awake, and switches off the whole scene object, children included.
 */
#include "race/scenery/HideObjectForBuildStandalone.h"

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"

namespace race {

void HideObjectForBuildStandalone::awake() {
  if (!engine().application().isMobilePlatform()) sceneObject().setActive(false);
}

}  // namespace race
