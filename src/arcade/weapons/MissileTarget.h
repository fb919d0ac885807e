#pragma once
// A homing steerer: every frame it turns its rigid body's up axis toward one fixed target and
// drives the body along that axis at a constant speed. Without a target (or a body) it leaves the
// body alone.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace physics {
class Rigidbody;
}

namespace arcade {

class MissileTarget final : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> Target;
  float rotateSpeed = 200.0f;  // turn rate factor
  float speed = 100.0f;        // flight speed

  void awake() override;
  void update() override;

 private:
  engine::Ref<physics::Rigidbody> rb;
};

}  // namespace arcade
