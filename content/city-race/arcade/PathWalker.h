#pragma once
// Bends a pedestrian's straight walk onto its path. The walk itself (pace and lifetime) is the
// pedestrian's own CharacterMovement, which moves it along its spawn point's forward; after it each
// frame this takes the distance just walked, scaled so the whole path takes the walker's lifetime,
// and puts the walker that far along the path of its spawn point (a PedestrianPath), facing the way
// on. A walker whose spawn point has no path walks straight.
#include <vector>

#include <glm/vec3.hpp>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace cityrace {

// On a pedestrian spawn point: the points of its path, in walking order.
class PedestrianPath final : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Transform>> points;

  float length() const;
};

class PathWalker final : public engine::Behaviour {
 public:
  void start() override;
  void lateUpdate() override;

  float walked() const noexcept { return walked_; }

 private:
  void placeAlong();

  std::vector<glm::vec3> corners_;  // the path's places, in world space
  float walked_ = 0.0f;
  float pace_ = 1.0f;  // path metres per metre of the straight walk
  float lastStep_ = 0.0f;
};

}  // namespace cityrace
