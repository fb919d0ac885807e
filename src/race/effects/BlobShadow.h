#pragma once
// A soft dark patch on the ground under the car, turned with it and lying on the slope it stands
// on; it pales as the car leaves the ground (a jump) and is gone when nothing is below. The race
// draws no real shadows on this renderer, and without one a car seems to float over the road.
#include <optional>

#include <glm/vec2.hpp>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace raceeffects {

class BlobShadow final : public engine::Behaviour {
 public:
  float darkness = 0.5f;     // the patch's alpha with the car on the ground
  float fadeHeight = 4.0f;   // metres above the ground where it has faded out
  float lift = 0.04f;        // over the ground, so the road does not show through it

  // The patch's alpha at a height of the car's base above the ground.
  float alphaAt(float height) const;
  // The patch (made when the behaviour wakes, at the scene's root).
  engine::SceneObject* patch() const { return patch_.get(); }

  void awake() override;
  void lateUpdate() override;
  void onDestroy() override;

 private:
  glm::vec2 footprint() const;  // width and length in metres, from the wheels

  engine::Ref<engine::SceneObject> patch_;
};

}  // namespace raceeffects
