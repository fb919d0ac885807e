#pragma once
// Logic attached to an animator state: called when an animator enters or leaves that state. One
// object serves every animator that uses the controller, so it should keep only its settings.
#include <string>

namespace engine {

class Animator;

struct AnimatorStateInfo {
  const std::string& name;
  float normalizedTime;  // cycles played: 0 at entry, 1 after one length
  float length;          // seconds of one cycle at speed 1
};

class StateMachineBehaviour {
 public:
  virtual ~StateMachineBehaviour() = default;
  virtual void onStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
  virtual void onStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
};

}  // namespace engine
