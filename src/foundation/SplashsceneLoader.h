#pragma once
// The timed splash: when it starts, waits `timer` seconds of game time, then loads the sign-in
// scene at once (no overlay, no progress).
#include "platform/engine/Behaviour.h"

namespace foundation {

class SplashsceneLoader : public engine::Behaviour {
 public:
  float timer = 5.0f;

  void start() override;

 private:
  engine::Routine LoadAfterTimer();
};

}  // namespace foundation
