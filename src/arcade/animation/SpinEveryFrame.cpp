/*
 * No elapsed time enters the turn: 5 degrees per frame is 300 degrees a second at 60 frames.
 */
#include "arcade/animation/SpinEveryFrame.h"

#include "platform/engine/Transform.h"

namespace arcade {

void SpinEveryFrame::update() { transform().rotate(axis_, degreesPerFrame_, engine::Space::Self); }

}  // namespace arcade
