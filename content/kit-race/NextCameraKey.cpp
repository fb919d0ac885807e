/*
 * Asks each frame whether the key has just gone down, so holding it steps the view once.
 */
#include "content/kit-race/NextCameraKey.h"

#include "platform/engine/Engine.h"
#include "platform/kit/RaceCamera.h"

namespace kitrace {

void NextCameraKey::update() {
  if (!engine().input().getKeyDown(key)) return;
  if (auto* camera = getComponent<kit::RaceCamera>()) camera->nextCamera();
}

}  // namespace kitrace
