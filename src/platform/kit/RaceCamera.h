#pragma once
// The race camera: follows a car (the one set, else the race's player car) from one of its views,
// easing after it so that bumps do not shake the picture; nextCamera() steps through the views.
// It moves its own object, which carries the drawing camera.
#include <vector>

#include <glm/vec3.hpp>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace kit {

class CarController;

class RaceCamera : public engine::Behaviour {
 public:
  struct View {
    glm::vec3 offset;   // where the camera sits, in the car's heading frame (x right, y up, z ahead)
    glm::vec3 lookAt;   // the point it looks at, in the same frame
    float follow;       // how fast it closes on that place, per second (0: it jumps there)
  };

  std::vector<View> views{
      {{0.0f, 2.2f, -6.5f}, {0.0f, 1.0f, 2.0f}, 8.0f},    // chase
      {{0.0f, 3.5f, -11.0f}, {0.0f, 1.0f, 3.0f}, 6.0f},   // far chase
      {{0.0f, 1.3f, 0.4f}, {0.0f, 1.2f, 10.0f}, 0.0f},    // bonnet
      {{0.0f, 14.0f, -14.0f}, {0.0f, 0.0f, 4.0f}, 4.0f},  // high
  };
  engine::Ref<CarController> target;

  void nextCamera();
  int currentView() const noexcept { return view_; }
  // The car it follows now, or nullptr.
  CarController* followed() const;

  void lateUpdate() override;

 private:
  int view_ = 0;
  bool placed_ = false;
};

}  // namespace kit
