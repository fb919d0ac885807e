#pragma once
// A speed label and needle that follow a rigid body: the speed in miles per hour, shown doubled
// (the dial's scale), the needle between its two angles over 0 .. maxSpeed of that shown value.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace engine::ui {
class RectTransform;
class Text;
}  // namespace engine::ui

namespace physics {
class Rigidbody;
}

namespace race {

class Speedometer final : public engine::Behaviour {
 public:
  static constexpr float milesPerHourPerMetrePerSecond = 2.2369363f;

  // The body whose speed is shown; set by the race car's set-up.
  static inline engine::Ref<physics::Rigidbody> target;

  float maxSpeed = 0.0f;
  float minSpeedArrowAngle = 0.0f;
  float maxSpeedArrowAngle = 0.0f;
  engine::Ref<engine::ui::Text> speedLabel;       // may be absent
  engine::Ref<engine::ui::RectTransform> arrow;   // may be absent
  float speed = 0.0f;                             // miles per hour

  void update() override;
};

}  // namespace race
