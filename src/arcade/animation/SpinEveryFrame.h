#pragma once
// Scene dressing that turns its scene object by a fixed angle about one of its own axes every
// frame, so the visible rate follows the frame rate.
#include <glm/vec3.hpp>

#include "platform/engine/Behaviour.h"

namespace arcade {

class SpinEveryFrame : public engine::Behaviour {
 public:
  void update() override;

 protected:
  SpinEveryFrame(glm::vec3 axis, float degreesPerFrame) : axis_(axis), degreesPerFrame_(degreesPerFrame) {}

 private:
  glm::vec3 axis_;
  float degreesPerFrame_;
};

}  // namespace arcade
