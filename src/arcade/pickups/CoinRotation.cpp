/*
 * Here time is an angle, not a duration: at 60 frames per second, 5 makes 300 degrees a second.
 */
#include "arcade/pickups/CoinRotation.h"

#include "platform/engine/SceneObject.h"

namespace arcade {

void CoinRotation::update() { transform().rotate({0.0f, 1.0f, 0.0f}, time, engine::Space::Self); }

}  // namespace arcade
