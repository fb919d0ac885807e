#pragma once
// A curve zone for the self-driving control mode: while a collider tagged "Collider" stays in the
// trigger with self-driving on, the zone's flag is raised; leaving the trigger lowers it. Each kind
// of zone keeps its own flag, shared by every zone of that kind.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace arcade {

class SteeringZone : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> vehicle;  // the self-driving car this zone steers

  void onTriggerStay(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;

 protected:
  SteeringZone() = default;
  virtual void setSteering(bool on) = 0;
};

}  // namespace arcade
