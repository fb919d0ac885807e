/*
 * Turns by updates, not by time: 60 updates make 30 degrees.
 */
#include "race/CountdownRotation.h"

#include "platform/engine/Transform.h"

namespace race {

void CountdownRotation::update() { transform().rotate({0.0f, 1.0f, 0.0f}, degreesPerFrame, engine::Space::Self); }

}  // namespace race
