#pragma once
// The replay car: a translucent look-alike of a car that drives a recorded lap, one pose per
// physics step. It is made of the car's drawn parts only (meshes and materials): no rigid body,
// collider, trigger, driver or tag, so laps, pickups, hazards and other cars never notice it.
// Between laps (before a restart, or once the lap has run out) it is hidden.
#include <cstddef>

#include "platform/engine/Behaviour.h"
#include "platform/kit/replay/LapRecording.h"

namespace kit {
class CarController;
}

namespace kit::replay {

class ReplayCar final : public engine::Behaviour {
 public:
  static constexpr float kAlpha = 0.35f;
  static constexpr const char* kLooks = "Looks";  // the one child that holds the drawn parts

  // A new root object of the active scene, hidden until the first restart.
  static ReplayCar& makeLike(const CarController& car, LapRecording lap);

  void setLap(LapRecording lap) { lap_ = std::move(lap); }
  const LapRecording& lap() const noexcept { return lap_; }
  // Shows it at the lap's first pose; each physics step after moves it to the next.
  void restart();
  bool driving() const noexcept { return driving_; }
  std::size_t poseIndex() const noexcept { return next_ == 0 ? 0 : next_ - 1; }

  void fixedUpdate() override;

 private:
  void showParts(bool shown);
  void place(std::size_t index);

  LapRecording lap_;
  std::size_t next_ = 0;
  bool driving_ = false;
};

}  // namespace kit::replay
