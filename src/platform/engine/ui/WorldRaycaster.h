#pragma once
// Lets pointers reach scene objects outside the canvases (a car on a stand): after every canvas
// the event system asks each active world raycaster what lies under the point, so a widget drawn
// over the world still takes the pointer first.
#include <glm/vec2.hpp>

#include "platform/engine/Component.h"

namespace engine {
class SceneObject;
}

namespace engine::ui {

class WorldRaycaster : public Component {
 public:
  // The object under the screen point (pixels, origin bottom left) on a screen of that size, or
  // nullptr.
  virtual SceneObject* raycast(glm::vec2 screenPoint, glm::vec2 screenSize) const = 0;
};

}  // namespace engine::ui
