#pragma once
// Placement of a scene object: local position, rotation and scale relative to the parent, the
// parent itself and the ordered children. Forward is +Z, up is +Y, right is +X; Euler angles are
// degrees, applied about Z, then X, then Y.
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "platform/engine/Component.h"

namespace engine {

enum class Space { Self, World };

class Transform final : public Component {
 public:
  explicit Transform(SceneObject& owner);
  Transform(const Transform&) = delete;
  ~Transform() override;

  glm::vec3 localPosition() const noexcept { return localPosition_; }
  void setLocalPosition(glm::vec3 p) noexcept { localPosition_ = p; }
  glm::quat localRotation() const noexcept { return localRotation_; }
  void setLocalRotation(glm::quat q) noexcept { localRotation_ = glm::normalize(q); }
  glm::vec3 localScale() const noexcept { return localScale_; }
  void setLocalScale(glm::vec3 s) noexcept { localScale_ = s; }
  glm::vec3 localEulerAngles() const;
  void setLocalEulerAngles(glm::vec3 degrees);

  glm::vec3 position() const;
  void setPosition(glm::vec3 world);
  glm::quat rotation() const;
  void setRotation(glm::quat world);
  void setPositionAndRotation(glm::vec3 position, glm::quat rotation);
  glm::vec3 eulerAngles() const;
  void setEulerAngles(glm::vec3 degrees);
  // The world scale, exact without skew.
  glm::vec3 lossyScale() const;

  glm::mat4 localToWorldMatrix() const;
  glm::mat4 worldToLocalMatrix() const;
  glm::vec3 forward() const;
  glm::vec3 right() const;
  glm::vec3 up() const;
  glm::vec3 transformPoint(glm::vec3 local) const;
  glm::vec3 inverseTransformPoint(glm::vec3 world) const;
  glm::vec3 transformDirection(glm::vec3 local) const;
  glm::vec3 inverseTransformDirection(glm::vec3 world) const;

  void translate(glm::vec3 delta, Space space = Space::Self);
  void rotate(glm::vec3 eulerDegrees, Space space = Space::Self);
  void rotate(glm::vec3 axis, float degrees, Space space = Space::Self);
  void lookAt(glm::vec3 target, glm::vec3 worldUp = {0.0f, 1.0f, 0.0f});

  Transform* parent() const noexcept { return parent_; }
  // Re-parents (nullptr makes it a root of its scene). With worldPositionStays the world placement
  // is kept, otherwise the local one. Refuses (returns false) a parent inside its own subtree.
  bool setParent(Transform* parent, bool worldPositionStays = true);
  Transform& root() noexcept;
  int childCount() const noexcept { return static_cast<int>(children_.size()); }
  Transform* child(int index) const noexcept;
  const std::vector<Transform*>& children() const noexcept { return children_; }
  // Finds a descendant by name or by a path of names separated by '/'.
  Transform* find(std::string_view path) const;
  bool isChildOf(const Transform& ancestor) const noexcept;
  int siblingIndex() const noexcept;
  void setSiblingIndex(int index);

 private:
  friend class SceneObject;
  friend class Engine;
  void detachFromParent() noexcept;

  glm::vec3 localPosition_{0.0f};
  glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale_{1.0f};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
};

// Euler angles in degrees (Z, then X, then Y) to a rotation and back; angles come back in [0, 360).
glm::quat quatFromEuler(glm::vec3 degrees);
glm::vec3 eulerFromQuat(glm::quat rotation);

}  // namespace engine
