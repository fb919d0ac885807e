/*
 * Clears one named animator trigger on entry, on exit, on both or on neither, as two independent
 * flags choose; both flags default to off.
 */
#include "race/scenery/ResetTriggerState.h"

#include "platform/engine/media/Animator.h"

namespace race {

void ResetTriggerState::onStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& /*state*/) {
  if (ResetOnStateEnter) animator.resetTrigger(TriggerName);
}

void ResetTriggerState::onStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& /*state*/) {
  if (ResetOnStateExit) animator.resetTrigger(TriggerName);
}

}  // namespace race
