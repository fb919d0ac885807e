/*
 * Starts one scale tween on the object's own transform.
 */
#include "race/ZoomInOutButton.h"

#include "platform/engine/tween/Tween.h"

namespace race {

void ZoomInOutButton::start() {
  engine::tween::scale(transform(), TargetScale, zoomSeconds).ease(engine::tween::Ease::SineOut);
}

}  // namespace race
