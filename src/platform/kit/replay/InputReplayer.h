#pragma once
// Drives a car with a recording's controls, one step each physics step, and repeats the player's
// resets before the steps they came before. It switches the car's input drivers off, so nothing
// the keyboard does reaches the car; an AI driver stays, because what it draws from the race's
// random numbers and the resets it makes belong to the race being replayed, but its controls are
// replaced. Once the steps run out the car coasts with the hand brake on.
#include <cstddef>

#include "platform/engine/Ref.h"
#include "platform/kit/CarController.h"
#include "platform/kit/replay/InputRecording.h"

namespace kit::replay {

class InputReplayer final : public ControlsTap {
 public:
  InputReplayer(CarController& car, InputRecording recording);
  ~InputReplayer() override;
  InputReplayer(const InputReplayer&) = delete;
  InputReplayer& operator=(const InputReplayer&) = delete;

  void onStep(StepControls& controls) override;
  std::size_t played() const noexcept { return next_; }
  std::size_t total() const noexcept { return recording_.steps.size(); }

 private:
  engine::Ref<CarController> car_;
  InputRecording recording_;
  std::size_t next_ = 0;
  std::size_t nextReset_ = 0;
};

}  // namespace kit::replay
