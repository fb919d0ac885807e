/*
 * Lets the widget be hit wherever the pointer is, as long as its scene object and its parents are
 * active.
 */
#include "race/scenery/IgnoreUiRaycastWhenInactive.h"

#include "platform/engine/SceneObject.h"

namespace race {

bool IgnoreUiRaycastWhenInactive::isRaycastLocationValid(glm::vec2 /*screenPoint*/) const {
  return sceneObject().activeInHierarchy();
}

}  // namespace race
