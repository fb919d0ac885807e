/*
 * Appends the controls given to onStep in order and stores a reset as the index of the step that
 * follows it, so both lists line up by counting steps.
 */
#include "platform/kit/replay/InputRecorder.h"

#include "platform/engine/Engine.h"

namespace kit::replay {

InputRecorder::InputRecorder(CarController& car, InputRecording start) : car_(car), recording_(std::move(start)) {
  car.setControlsTap(this);
}

InputRecorder::~InputRecorder() {
  // Another tap may have taken this one's place, and that one must stay.
  if (CarController* car = car_.get(); car != nullptr && car->controlsTap() == this) car->setControlsTap(nullptr);
}

void InputRecorder::onStep(StepControls& controls) { recording_.steps.push_back(controls); }

void InputRecorder::onReset() {
  CarController* car = car_.get();
  if (car == nullptr || car->engine().time().inFixedStep()) return;
  const auto next = static_cast<std::uint32_t>(recording_.steps.size());
  // Two resets with 120 steps stored both mean index 120, so the second is dropped.
  if (recording_.resets.empty() || recording_.resets.back() != next) recording_.resets.push_back(next);
}

}  // namespace kit::replay
