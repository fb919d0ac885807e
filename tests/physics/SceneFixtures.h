/*
 * Supplies the physics tests with a ready world, a fixed step, stock objects and a recorder for
 * contact calls. A test makes a Scene, adds objects through ground(), box() or the engine itself,
 * then advances time with run() or single engine steps.
 */
#pragma once
// An engine with its physics world and helpers that build scene objects with physics parts.

#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/WheelCollider.h"

namespace physics::testing {

inline constexpr float kFrame = 1.0f / 50.0f;  // one physics step per frame

struct Scene {
  engine::Engine engine{engine::EngineOptions{1u, {}, "test", false}};
  // Declared after the engine because it is built on it; members are destroyed in reverse, so the
  // world goes first.
  PhysicsWorld physics{engine};

  void run(float seconds) {
    // Adding a half rounds to the nearest frame: 0.1 s is 5 frames even if the division gives
    // slightly less than 5, which a plain cast would cut to 4.
    for (int i = 0, frames = static_cast<int>(seconds / kFrame + 0.5f); i < frames; ++i) engine.step(kFrame);
  }

  engine::SceneObject& ground() {
    engine::SceneObject& object = engine.createObject("Ground");
    // The slab is 1 m high, so a centre at -0.5 puts its top at y = 0.
    object.transform().setPosition({0.0f, -0.5f, 0.0f});
    object.addComponent<BoxCollider>().size = {200.0f, 1.0f, 200.0f};
    return object;
  }

  // The collider keeps its default size, which the tests take as a 1 m cube: a box at rest on the
  // ground has its centre at 0.5.
  Rigidbody& box(const std::string& name, glm::vec3 position, float mass = 1.0f) {
    engine::SceneObject& object = engine.createObject(name);
    object.transform().setPosition(position);
    Rigidbody& body = object.addComponent<Rigidbody>();
    body.setMass(mass);
    object.addComponent<BoxCollider>();
    return body;
  }
};

// Writes each contact call it gets as "<object>:<call>:<other object>".
struct ContactRecorder : engine::Behaviour {
  // The journal is borrowed, and several recorders may share one to get a common order of calls.
  explicit ContactRecorder(std::vector<std::string>* out) : journal(out) {}
  std::vector<std::string>* journal;
  std::vector<engine::Collision> collisions;

  void note(const char* call, const engine::Collider& other) {
    journal->push_back(name() + ":" + call + ":" + other.name());
  }
  void onTriggerEnter(engine::Collider& other) override { note("enter", other); }
  void onTriggerStay(engine::Collider& other) override { note("stay", other); }
  void onTriggerExit(engine::Collider& other) override { note("exit", other); }
  void onCollisionEnter(const engine::Collision& collision) override {
    note("collision", *collision.collider);
    // Stored as a copy so that the test can examine impulse and contacts after the run.
    collisions.push_back(collision);
  }
};

}  // namespace physics::testing
