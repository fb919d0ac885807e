#pragma once
// Keeps the showroom's display car in the picture: it stands on its mark when the screen opens, and
// a car that has rolled farther than `reach` from the mark (out of the camera's view) is put back
// on it, at rest.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/engine/Behaviour.h"

namespace content {

class KeepOnMark final : public engine::Behaviour {
 public:
  glm::vec3 mark{0.0f};
  glm::quat heading{1.0f, 0.0f, 0.0f, 0.0f};
  float reach = 9.0f;  // metres along the ground

  void start() override;
  void fixedUpdate() override;

 private:
  void backToMark();
};

}  // namespace content
