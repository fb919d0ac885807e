#pragma once
// The handlers of the on-screen driving buttons: pedals and arrows write the input driver's
// values, the two nudge buttons of self-driving mode take the steering from every AI driver of the
// scene while they are held.
#include "platform/engine/Behaviour.h"

namespace race {

class userControl final : public engine::Behaviour {
 public:
  void ForwordDown();
  void ForwordUp();
  void BackwordDown();
  void BackwordUp();
  void LeftButtonDown();
  void LeftButtonUP();
  void RightButtonDown();
  void RightButtonUp();
  void OnLeftAIDown();
  void OnRightAIDown();
  void OnAIUp();
};

}  // namespace race
