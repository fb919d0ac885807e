#pragma once
// A viewpoint the front end draws from. Cameras draw in order of depth (lowest first), each into its
// viewport rectangle (normalized screen coordinates, origin bottom left).
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/media/Color.h"

namespace engine {

struct Ray {
  glm::vec3 origin{0.0f};
  glm::vec3 direction{0.0f, 0.0f, 1.0f};  // unit length
};

class Camera final : public Component {
 public:
  bool orthographic() const noexcept { return orthographic_; }
  void setOrthographic(bool orthographic) noexcept { orthographic_ = orthographic; }
  // Vertical field of view, degrees; clamped to 1..179.
  float fieldOfView() const noexcept { return fieldOfView_; }
  void setFieldOfView(float degrees) noexcept;
  // Half the view's height in world units, for orthographic cameras.
  float orthographicSize() const noexcept { return orthographicSize_; }
  void setOrthographicSize(float size) noexcept { orthographicSize_ = size; }
  float nearClipPlane() const noexcept { return near_; }
  float farClipPlane() const noexcept { return far_; }
  // Throws std::invalid_argument unless 0 < near < far.
  void setClipPlanes(float nearPlane, float farPlane);
  float depth() const noexcept { return depth_; }
  void setDepth(float depth) noexcept { depth_ = depth; }
  Color backgroundColor() const noexcept { return background_; }
  void setBackgroundColor(Color color) noexcept { background_ = color; }
  // x, y, width, height in 0..1 of the screen.
  glm::vec4 viewport() const noexcept { return viewport_; }
  void setViewport(glm::vec4 rect) noexcept { viewport_ = rect; }

  // World to eye space: the camera's own axes (x right, y up, z forward, as in the world).
  glm::mat4 viewMatrix() const;
  // Eye space to clip space with depth -1..1 (aspect is width / height).
  glm::mat4 projectionMatrix(float aspect) const;
  // Pixels from the bottom left of a screen of the given size; z is the distance in front of the
  // camera (negative behind it).
  glm::vec3 worldToScreenPoint(glm::vec3 world, glm::vec2 screenSize) const;
  // The ray from the camera through a screen pixel (origin on the near plane).
  Ray screenPointToRay(glm::vec2 pixel, glm::vec2 screenSize) const;

  // The first active, enabled camera tagged "MainCamera", else nullptr.
  static Camera* main(const Engine& engine);
  // Active, enabled cameras in drawing order (by depth, then as found).
  static std::vector<Camera*> allCameras(const Engine& engine);

 private:
  glm::vec4 pixelViewport(glm::vec2 screenSize) const;

  bool orthographic_ = false;
  float fieldOfView_ = 60.0f;
  float orthographicSize_ = 5.0f;
  float near_ = 0.3f;
  float far_ = 1000.0f;
  float depth_ = 0.0f;
  Color background_{0.19f, 0.3f, 0.47f, 1.0f};
  glm::vec4 viewport_{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace engine
