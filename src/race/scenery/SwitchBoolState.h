#pragma once
// Logic on an animator state: sets an animator flag when the state is entered and/or left.
#include <string>

#include "platform/engine/media/StateMachineBehaviour.h"

namespace race {

class SwitchBoolState final : public engine::StateMachineBehaviour {
 public:
  bool SwitchOnStateEnter = false;
  bool SwitchOnStateExit = false;
  bool NewValue = false;
  std::string BoolStateName;

  void onStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
  void onStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
};

}  // namespace race
