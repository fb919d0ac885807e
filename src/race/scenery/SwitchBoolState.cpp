/*
 * Writes one configured value to a named animator flag on entry, on exit or on both; leaving
 * writes NewValue too and does not restore the earlier value.
 */
#include "race/scenery/SwitchBoolState.h"

#include "platform/engine/media/Animator.h"

namespace race {

void SwitchBoolState::onStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& /*state*/) {
  if (SwitchOnStateEnter) animator.setBool(BoolStateName, NewValue);
}

void SwitchBoolState::onStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& /*state*/) {
  if (SwitchOnStateExit) animator.setBool(BoolStateName, NewValue);
}

}  // namespace race
