#pragma once
// One wheel of a car as the car controller sees it: its collider, the model that shows it, and
// where it sits (front or rear, left or right).
#include "platform/engine/Ref.h"

namespace engine {
class Transform;
}
namespace physics {
class WheelCollider;
}

namespace kit {

struct CarWheel {
  engine::Ref<physics::WheelCollider> collider;
  engine::Ref<engine::Transform> model;  // optional: follows the wheel's pose
  bool front = false;
  bool left = false;
};

}  // namespace kit
