#pragma once
// Lets a component veto pointer hits: a widget is hit only when every filter on it and on its
// parents (up to the canvas) accepts the point. Implement it beside Behaviour or Component.
#include <glm/vec2.hpp>

namespace engine::ui {

class RaycastFilter {
 public:
  virtual ~RaycastFilter() = default;
  virtual bool isRaycastLocationValid(glm::vec2 screenPoint) const = 0;
};

}  // namespace engine::ui
