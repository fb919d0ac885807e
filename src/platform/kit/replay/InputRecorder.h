#pragma once
// Records a car's controls every physics step from now on, and the resets the player asks for
// between steps. A reset the car's own AI driver makes inside a step is not kept: that driver
// makes it again when the race is replayed.
#include "platform/engine/Ref.h"
#include "platform/kit/CarController.h"
#include "platform/kit/replay/InputRecording.h"

namespace kit::replay {

class InputRecorder final : public ControlsTap {
 public:
  // The recording starts with the seed and track given in `start`.
  InputRecorder(CarController& car, InputRecording start);
  ~InputRecorder() override;
  InputRecorder(const InputRecorder&) = delete;
  InputRecorder& operator=(const InputRecorder&) = delete;

  void onStep(StepControls& controls) override;
  void onReset() override;
  const InputRecording& recording() const noexcept { return recording_; }

 private:
  engine::Ref<CarController> car_;
  InputRecording recording_;
};

}  // namespace kit::replay
