#pragma once
// The kit's race camera, on an object with a camera: follows a car from its current view, easing
// towards where the view wants it so that bumps and slides do not shake the picture. With no car
// given it follows the race's player car, so it picks the car up when the race places it.
// "Next camera" (nextCamera(), or the key `nextCameraKey` while driving) cycles through the views.
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace kit {

class CarController;

struct RaceCameraView {
  std::string name;
  float distance;     // metres behind the car (negative: ahead of its centre)
  float height;       // metres above the car's origin
  float lookAhead;    // the point looked at lies this far ahead of the car...
  float lookHeight;   // ...and this high above its origin
  float fieldOfView;  // degrees, vertical
  float sharpness;    // 1/s: how fast the camera closes on its place; 0 rides fixed to the car
};

class RaceCamera final : public engine::Behaviour {
 public:
  // Chase, far chase, high and bonnet.
  static const std::vector<RaceCameraView>& views();

  engine::Ref<CarController> carToFollow;
  std::string nextCameraKey = "c";

  void nextCamera();
  int viewIndex() const noexcept { return view_; }
  const RaceCameraView& view() const;
  // carToFollow, else the registered race's player car (nullptr when there is neither).
  CarController* followedCar() const;

  void start() override;
  void lateUpdate() override;

 private:
  void follow(const CarController& car, bool jump);

  int view_ = 0;
  engine::Ref<CarController> followed_;  // the car of the last frame, to jump to a new one at once
  glm::vec3 heading_{0.0f, 0.0f, 1.0f};
};

}  // namespace kit
