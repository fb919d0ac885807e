/*
 * Converts between world space and screen pixels for a camera, and finds the cameras in a scene.
 * Both conversions go through the same steps, pixel viewport, projection and view matrix, one
 * forwards and the other through the inverse. The matrices are built anew on each call from the
 * transform and the current settings.
 */
#include "platform/engine/media/Camera.h"

#include <algorithm>
#include <stdexcept>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/Engine.h"

namespace engine {

void Camera::setFieldOfView(float degrees) noexcept { fieldOfView_ = std::clamp(degrees, 1.0f, 179.0f); }

void Camera::setClipPlanes(float nearPlane, float farPlane) {
  // The negated comparisons turn away NaN as well.
  if (!(nearPlane > 0.0f) || !(farPlane > nearPlane)) {
    throw std::invalid_argument("camera clip planes need 0 < near < far");
  }
  near_ = nearPlane;
  far_ = farPlane;
}

// The inverse of the camera's own placement, from position and rotation only, so the object's
// scale has no effect on the view.
glm::mat4 Camera::viewMatrix() const {
  const Transform& t = transform();
  return glm::inverse(glm::translate(glm::mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation()));
}

glm::mat4 Camera::projectionMatrix(float aspect) const {
  if (orthographic_) {
    // Half the visible height: size 5 at aspect 2 shows 10 units in height and 20 in width.
    const float h = orthographicSize_;
    return glm::orthoLH_NO(-h * aspect, h * aspect, -h, h, near_, far_);
  }
  return glm::perspectiveLH_NO(glm::radians(fieldOfView_), aspect, near_, far_);
}

// The viewport holds fractions of the screen as x, y, width, height: (0.5, 0, 0.5, 1) on 800 by
// 600 gives (400, 0, 400, 600).
glm::vec4 Camera::pixelViewport(glm::vec2 screenSize) const {
  return {viewport_.x * screenSize.x, viewport_.y * screenSize.y, viewport_.z * screenSize.x, viewport_.w * screenSize.y};
}

glm::vec3 Camera::worldToScreenPoint(glm::vec3 world, glm::vec2 screenSize) const {
  const glm::vec4 view = pixelViewport(screenSize);
  const glm::vec4 eye = viewMatrix() * glm::vec4(world, 1.0f);
  // The aspect comes from the viewport, not the whole screen, so a split view is not stretched.
  const glm::vec4 clip = projectionMatrix(view.z / view.w) * eye;
  const glm::vec2 ndc = clip.w != 0.0f ? glm::vec2(clip) / clip.w : glm::vec2(0.0f);
  // Maps -1..1 onto the viewport, so 0 lands in its middle. The z returned is the distance along
  // the view direction, negative behind the camera.
  return {view.x + (ndc.x * 0.5f + 0.5f) * view.z, view.y + (ndc.y * 0.5f + 0.5f) * view.w, eye.z};
}

Ray Camera::screenPointToRay(glm::vec2 pixel, glm::vec2 screenSize) const {
  const glm::vec4 view = pixelViewport(screenSize);
  const glm::vec2 ndc{(pixel.x - view.x) / view.z * 2.0f - 1.0f, (pixel.y - view.y) / view.w * 2.0f - 1.0f};
  const glm::mat4 toWorld = glm::inverse(projectionMatrix(view.z / view.w) * viewMatrix());
  // Unprojects the pixel at depth -1 and 1, the near and far planes. The ray therefore starts on
  // the near plane, not at the camera's position.
  glm::vec4 nearPoint = toWorld * glm::vec4(ndc, -1.0f, 1.0f);
  glm::vec4 farPoint = toWorld * glm::vec4(ndc, 1.0f, 1.0f);
  nearPoint /= nearPoint.w;
  farPoint /= farPoint.w;
  return {glm::vec3(nearPoint), glm::normalize(glm::vec3(farPoint - nearPoint))};
}

std::vector<Camera*> Camera::allCameras(const Engine& engine) {
  std::vector<Camera*> cameras = engine.findObjectsOfType<Camera>();
  std::erase_if(cameras, [](const Camera* c) { return !c->isActiveAndEnabled(); });
  // Lowest depth first; the stable sort keeps cameras of equal depth in the order they were found.
  std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->depth_ < b->depth_; });
  return cameras;
}

// The first match wins whatever its depth; null when no active, enabled camera has the tag.
Camera* Camera::main(const Engine& engine) {
  for (Camera* camera : engine.findObjectsOfType<Camera>()) {
    if (camera->isActiveAndEnabled() && camera->compareTag("MainCamera")) return camera;
  }
  return nullptr;
}

}  // namespace engine
