/*
 * Turns pointer presses into one static flag shared by all instances.
 */
#include "race/SwitchCamera.h"

namespace race {

void SwitchCamera::onPointerDown(const engine::PointerEvent& /*event*/) { _isBackCamera = true; }

void SwitchCamera::onPointerUp(const engine::PointerEvent& /*event*/) { _isBackCamera = false; }

}  // namespace race
