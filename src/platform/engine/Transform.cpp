/*
 * Computes world placement from local position, rotation and scale by going up the parent links on
 * each call; no world value is stored, so moving a parent moves its subtree without further work.
 * World setters turn their argument into the parent's space and store only local values. The
 * parent link and the parent's child list must always change together, which setParent and
 * detachFromParent see to.
 */
#include "platform/engine/Transform.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/Lifecycle.h"

namespace engine {

namespace {
constexpr glm::vec3 kForward{0.0f, 0.0f, 1.0f};
constexpr glm::vec3 kRight{1.0f, 0.0f, 0.0f};
constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};

// Brings an angle into [0, 360): -90 becomes 270 and 720 becomes 0.
float wrapDegrees(float degrees) {
  float wrapped = std::fmod(degrees, 360.0f);
  if (wrapped < 0.0f) wrapped += 360.0f;
  // fmod of a value just below 0 can round up to exactly 360.
  return wrapped >= 360.0f ? 0.0f : wrapped;
}
}  // namespace

glm::quat quatFromEuler(glm::vec3 degrees) {
  const glm::vec3 r = glm::radians(degrees);
  const glm::quat x = glm::angleAxis(r.x, kRight);
  const glm::quat y = glm::angleAxis(r.y, kUp);
  const glm::quat z = glm::angleAxis(r.z, kForward);
  // The rightmost factor acts first, so this order turns about Z, then X, then Y. eulerFromQuat
  // relies on the same order.
  return glm::normalize(y * x * z);
}

glm::vec3 eulerFromQuat(glm::quat rotation) {
  // R = Ry * Rx * Rz; m[col][row] in glm.
  const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
  // Rounding can push the element just past 1, where asin would return NaN.
  const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
  // asin covers only -90 to 90 degrees, so other pitches come back as an equal rotation with
  // different angles: (100, 0, 0) returns as about (80, 180, 180).
  float x = std::asin(sinX);
  float y = 0.0f;
  float z = 0.0f;
  if (std::abs(sinX) < 0.99999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Looking straight up or down: yaw and roll turn about the same axis; all of it goes to yaw.
    y = std::atan2(-m[0][2], m[0][0]);
  }
  const glm::vec3 d = glm::degrees(glm::vec3(x, y, z));
  return {wrapDegrees(d.x), wrapDegrees(d.y), wrapDegrees(d.z)};
}

Transform::Transform(SceneObject& owner) : Component(owner) {}

Transform::~Transform() = default;

glm::vec3 Transform::localEulerAngles() const { return eulerFromQuat(localRotation_); }

void Transform::setLocalEulerAngles(glm::vec3 degrees) { localRotation_ = quatFromEuler(degrees); }

// Read from the right, a point is scaled, rotated, moved and then taken through each parent up to
// the root.
glm::mat4 Transform::localToWorldMatrix() const {
  glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                    glm::scale(glm::mat4(1.0f), localScale_);
  return parent_ != nullptr ? parent_->localToWorldMatrix() * local : local;
}

glm::mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

glm::vec3 Transform::position() const {
  return parent_ != nullptr ? parent_->transformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(glm::vec3 world) {
  localPosition_ = parent_ != nullptr ? parent_->inverseTransformPoint(world) : world;
}

glm::quat Transform::rotation() const {
  return parent_ != nullptr ? parent_->rotation() * localRotation_ : localRotation_;
}

// Solves world = parent * local for local, the reverse of rotation(). Normalizing keeps rounding
// errors from building up over repeated calls.
void Transform::setRotation(glm::quat world) {
  localRotation_ = glm::normalize(parent_ != nullptr ? glm::inverse(parent_->rotation()) * world : world);
}

void Transform::setPositionAndRotation(glm::vec3 position, glm::quat rotation) {
  setPosition(position);
  setRotation(rotation);
}

glm::vec3 Transform::eulerAngles() const { return eulerFromQuat(rotation()); }

void Transform::setEulerAngles(glm::vec3 degrees) { setRotation(quatFromEuler(degrees)); }

// Multiplies the scales axis by axis and leaves the rotations between the levels out of account.
glm::vec3 Transform::lossyScale() const {
  return parent_ != nullptr ? parent_->lossyScale() * localScale_ : localScale_;
}

glm::vec3 Transform::forward() const { return rotation() * kForward; }
glm::vec3 Transform::right() const { return rotation() * kRight; }
glm::vec3 Transform::up() const { return rotation() * kUp; }

glm::vec3 Transform::transformPoint(glm::vec3 local) const {
  return glm::vec3(localToWorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::inverseTransformPoint(glm::vec3 world) const {
  return glm::vec3(worldToLocalMatrix() * glm::vec4(world, 1.0f));
}

// Uses the rotation alone, so position and scale have no effect and the length is kept.
glm::vec3 Transform::transformDirection(glm::vec3 local) const { return rotation() * local; }

glm::vec3 Transform::inverseTransformDirection(glm::vec3 world) const { return glm::inverse(rotation()) * world; }

void Transform::translate(glm::vec3 delta, Space space) {
  // With Space::Self the delta runs along the object's own axes but is still measured in world
  // units, as the scale isn't applied.
  setPosition(position() + (space == Space::Self ? transformDirection(delta) : delta));
}

void Transform::rotate(glm::vec3 eulerDegrees, Space space) {
  const glm::quat delta = quatFromEuler(eulerDegrees);
  if (space == Space::Self) {
    // A delta on the right turns about the object's own axes; on the left, as in the World branch,
    // it turns about the world axes.
    setLocalRotation(localRotation_ * delta);
  } else {
    setRotation(delta * rotation());
  }
}

void Transform::rotate(glm::vec3 axis, float degrees, Space space) {
  // A zero axis has no direction and normalizing it would give NaN, so the call does nothing.
  if (glm::length(axis) == 0.0f) return;
  const glm::quat delta = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
  if (space == Space::Self) {
    setLocalRotation(localRotation_ * delta);
  } else {
    setRotation(delta * rotation());
  }
}

void Transform::lookAt(glm::vec3 target, glm::vec3 worldUp) {
  const glm::vec3 direction = target - position();
  // A target at the object's own position gives no direction, so the rotation stays as it was.
  if (glm::length(direction) < 1e-6f) return;
  // quatLookAtLH looks down +Z, like forward().
  setRotation(glm::quatLookAtLH(glm::normalize(direction), worldUp));
}

Transform& Transform::root() noexcept {
  Transform* t = this;
  while (t->parent_ != nullptr) t = t->parent_;
  return *t;
}

Transform* Transform::child(int index) const noexcept {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<std::size_t>(index)];
}

// Matches the first name against the direct children and passes the rest on: "a/b" looks for a
// child "a", then for "b" below it. A name without a slash is therefore sought among the direct
// children only. If several children share a name, the next one is tried when the rest of the path
// fails under the first.
Transform* Transform::find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (Transform* c : children_) {
    if (c->isDestroyed() || c->sceneObject().name() != head) continue;
    if (slash == std::string_view::npos) return c;
    if (Transform* found = c->find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

// A transform counts as a child of itself, which is how setParent also refuses to make an object
// its own parent.
bool Transform::isChildOf(const Transform& ancestor) const noexcept {
  for (const Transform* t = this; t != nullptr; t = t->parent_) {
    if (t == &ancestor) return true;
  }
  return false;
}

int Transform::siblingIndex() const noexcept {
  // A root has no sibling list to look in, so its index is 0.
  if (parent_ == nullptr) return 0;
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::setSiblingIndex(int index) {
  if (parent_ == nullptr) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  // The index is clamped after the removal: of four siblings three are left, so 9 puts this one
  // last, at 3.
  const auto at = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(siblings.size())));
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(at), this);
}

void Transform::detachFromParent() noexcept {
  if (parent_ == nullptr) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent_ = nullptr;
}

bool Transform::setParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return true;
  if (parent != nullptr && parent->isChildOf(*this)) return false;
  if (isDestroyed() || (parent != nullptr && parent->isDestroyed())) return false;
  // The world placement has to be read before the parent link changes, because these getters go
  // through parent_.
  const glm::vec3 worldPosition = position();
  const glm::quat worldRotation = rotation();
  const glm::vec3 worldScale = lossyScale();
  detachFromParent();
  parent_ = parent;
  if (parent != nullptr) {
    parent->children_.push_back(this);
    SceneObject& object = sceneObject();
    // Joining a parent in another scene takes the whole subtree to that scene. With a null parent
    // the object stays in its present scene.
    if (&parent->sceneObject().scene() != &object.scene()) engine().moveSubtree(object, parent->sceneObject().scene());
  }
  if (worldPositionStays) {
    setPosition(worldPosition);
    setRotation(worldRotation);
    const glm::vec3 parentScale = parent != nullptr ? parent->lossyScale() : glm::vec3(1.0f);
    // Divides out the parent's scale: world scale 6 under a parent scale of 2 becomes 3. An axis
    // with parent scale 0 can't be divided and takes the world scale as it is.
    localScale_ = glm::vec3(parentScale.x != 0.0f ? worldScale.x / parentScale.x : worldScale.x,
                            parentScale.y != 0.0f ? worldScale.y / parentScale.y : worldScale.y,
                            parentScale.z != 0.0f ? worldScale.z / parentScale.z : worldScale.z);
  }
  // Runs last, once the new links are in place, since the new parent may differ in whether it is
  // active.
  detail::Lifecycle::refreshHierarchy(sceneObject());
  return true;
}

}  // namespace engine
