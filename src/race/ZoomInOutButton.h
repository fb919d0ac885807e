#pragma once
// Zooms a button in when it is shown: its scale goes to TargetScale over a second, once, easing out
// along a sine curve.
#include <glm/vec3.hpp>

#include "platform/engine/Behaviour.h"

namespace race {

class ZoomInOutButton final : public engine::Behaviour {
 public:
  static constexpr float zoomSeconds = 1.0f;

  glm::vec3 TargetScale{1.0f};

  void start() override;
};

}  // namespace race
