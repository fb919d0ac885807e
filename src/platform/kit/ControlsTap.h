#pragma once
// Sees a car's controls every physics step just before the car uses them, and may replace them:
// a race recorder reads them, a replay writes them. A reset of the car is reported as it happens.
namespace kit {

struct StepControls {
  float horizontal = 0.0f;
  float vertical = 0.0f;
  bool brake = false;
};

class ControlsTap {
 public:
  virtual ~ControlsTap() = default;
  virtual void onStep(StepControls& controls) = 0;
  virtual void onReset() {}
};

}  // namespace kit
