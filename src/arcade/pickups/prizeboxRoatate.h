#pragma once
// Turns a prize box in place about its own axes.
#include <glm/vec3.hpp>

#include "platform/engine/Behaviour.h"

namespace arcade {

class prizeboxRoatate final : public engine::Behaviour {
 public:
  float speed = 5.0f;
  // Degrees per second about each own axis, before speed.
  glm::vec3 V{10.0f, 10.0f, 10.0f};

  void update() override;
};

}  // namespace arcade
