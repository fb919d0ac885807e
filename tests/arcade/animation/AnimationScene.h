#pragma once
// An engine with a physics world, stepped one physics step per frame, and the few pieces the
// animation behaviours' tests place: trigger zones, bodies that drive into them and turn checks.
#include <string>

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace animtest {

inline constexpr float kStep = 1.0f / 50.0f;  // one frame, one physics step

struct AnimationScene {
  engine::Engine engine{engine::EngineOptions{3u, {}, "test", false}};
  physics::PhysicsWorld physics{engine};

  void frames(int n, float seconds = kStep) {
    for (int i = 0; i < n; ++i) engine.step(seconds);
  }

  // A static trigger box of side 4 at the origin.
  engine::SceneObject& zone(const std::string& name) {
    engine::SceneObject& object = engine.createObject(name);
    auto& box = object.addComponent<physics::BoxCollider>();
    box.size = glm::vec3(4.0f);
    box.isTrigger = true;
    return object;
  }

  // A kinematic body with a unit box tagged tag, parked far from the zones.
  engine::SceneObject& mover(const std::string& tag) {
    engine::SceneObject& object = engine.createObject("Mover");
    object.setTag(tag);
    object.transform().setPosition(away);
    object.addComponent<physics::Rigidbody>().setKinematic(true);
    object.addComponent<physics::BoxCollider>();
    return object;
  }

  // Moves a mover into the zones at the origin and runs the step it enters in and one it stays in.
  void driveIn(engine::SceneObject& mover) {
    mover.transform().setPosition(glm::vec3(0.0f));
    frames(2);
  }
  void driveOut(engine::SceneObject& mover) {
    mover.transform().setPosition(away);
    frames(1);
  }

  static constexpr glm::vec3 away{0.0f, 0.0f, -50.0f};
};

// Whether two rotations are the same turn (to a few thousandths of a degree).
inline ::testing::AssertionResult sameRotation(glm::quat expected, glm::quat actual) {
  if (std::abs(glm::dot(expected, actual)) > 1.0f - 1e-6f) return ::testing::AssertionSuccess();
  const glm::vec3 e = engine::eulerFromQuat(expected), a = engine::eulerFromQuat(actual);
  return ::testing::AssertionFailure() << "expected euler (" << e.x << ", " << e.y << ", " << e.z << ") got (" << a.x
                                       << ", " << a.y << ", " << a.z << ")";
}

inline glm::quat turn(float degrees, glm::vec3 axis) { return glm::angleAxis(glm::radians(degrees), axis); }

}  // namespace animtest
