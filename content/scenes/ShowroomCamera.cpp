/*
 * Jumps to the menu view at the start and from then on covers a share of the remaining way to the
 * chosen view each frame, so the camera slows down as it arrives.
 */
#include "content/scenes/ShowroomCamera.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "platform/engine/Engine.h"

namespace content {

void ShowroomCamera::start() {
  if (const engine::Transform* view = MenuView.get()) transform().setPositionAndRotation(view->position(), view->rotation());
}

void ShowroomCamera::lateUpdate() {
  const engine::Transform* view = (carSelect_ ? CarSelectView : MenuView).get();
  // With no view set for the current mode the camera stays where it is.
  if (view == nullptr) return;
  // At 60 frames a second t is 4 / 60, about 0.067; from a frame of 0.25 s on the clamp holds it
  // at 1, so a long frame lands on the view instead of passing it.
  const float t = std::clamp(engine().time().unscaledDeltaTime() * MoveSpeed, 0.0f, 1.0f);
  const glm::vec3 position = transform().position();
  transform().setPositionAndRotation(position + (view->position() - position) * t,
                                     glm::slerp(transform().rotation(), view->rotation(), t));
}

}  // namespace content
