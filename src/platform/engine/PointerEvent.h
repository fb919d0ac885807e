#pragma once
// What a pointer (mouse or touch) did on a scene object; the UI layer hit-tests and delivers it.
#include <glm/vec2.hpp>

namespace engine {

class SceneObject;

struct PointerEvent {
  glm::vec2 position{0.0f};   // screen position, pixels
  glm::vec2 delta{0.0f};      // movement since the last event (drags)
  int button = 0;             // 0 primary, 1 secondary, 2 middle
  int pointerId = -1;         // -1 mouse, else the touch's finger id
};

// Delivers to every active-and-enabled behaviour on the object (nothing when it is destroyed).
void deliverPointerDown(SceneObject& target, const PointerEvent& event);
void deliverPointerUp(SceneObject& target, const PointerEvent& event);
void deliverDrag(SceneObject& target, const PointerEvent& event);
void deliverPointerClick(SceneObject& target, const PointerEvent& event);

}  // namespace engine
