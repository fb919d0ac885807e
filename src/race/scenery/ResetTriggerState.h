#pragma once
// Logic on an animator state: clears a trigger when the state is entered and/or left, so a trigger
// set while the state played does not fire it again.
#include <string>

#include "platform/engine/media/StateMachineBehaviour.h"

namespace race {

class ResetTriggerState final : public engine::StateMachineBehaviour {
 public:
  bool ResetOnStateEnter = false;
  bool ResetOnStateExit = false;
  std::string TriggerName;

  void onStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
  void onStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
};

}  // namespace race
