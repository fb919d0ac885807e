#pragma once
// A widget that takes pointer hits only while its scene object is active in the hierarchy.
#include "platform/engine/Behaviour.h"
#include "platform/engine/ui/RaycastFilter.h"

namespace race {

class IgnoreUiRaycastWhenInactive final : public engine::Behaviour, public engine::ui::RaycastFilter {
 public:
  bool isRaycastLocationValid(glm::vec2 screenPoint) const override;
};

}  // namespace race
