/*
 * Overwrites the controls passed to onStep with the recorded ones. next_ counts the steps played,
 * and nextReset_ moves through the ascending reset list beside it.
 */
#include "platform/kit/replay/InputReplayer.h"

#include "platform/engine/SceneObject.h"
#include "platform/kit/InputDriver.h"

namespace kit::replay {

InputReplayer::InputReplayer(CarController& car, InputRecording recording)
    : car_(car), recording_(std::move(recording)) {
  for (InputDriver* input : car.sceneObject().getComponents<InputDriver>()) input->setEnabled(false);
  car.setControlsTap(this);
}

InputReplayer::~InputReplayer() {
  if (CarController* car = car_.get(); car != nullptr && car->controlsTap() == this) car->setControlsTap(nullptr);
}

void InputReplayer::onStep(StepControls& controls) {
  if (next_ >= recording_.steps.size()) {
    controls = {0.0f, 0.0f, true};
    return;
  }
  // A reset at index 120 is made just before step 120's controls are handed over. Both indexes
  // only move forward, so no reset is repeated.
  while (nextReset_ < recording_.resets.size() && recording_.resets[nextReset_] <= next_) {
    if (recording_.resets[nextReset_++] == next_) car_->resetPosition();
  }
  controls = recording_.steps[next_++];
}

}  // namespace kit::replay
