#pragma once
// A stretch of track with physics: cars that the test places (kinematic bodies, so only the test
// moves them) and the pickups' triggers they drive through.
#include <string>

#include "foundation/SceneObjectNames.h"
#include "platform/engine/Engine.h"
#include "platform/engine/media/Animator.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace arcadetest {

inline constexpr float kFrame = 1.0f / 50.0f;  // one physics step per frame
inline constexpr glm::vec3 kAway{0.0f, 0.5f, -50.0f};

struct Car {
  engine::SceneObject* root = nullptr;
  engine::SceneObject* body = nullptr;  // the object that carries the car's collider
  engine::Animator* animator = nullptr;

  void moveTo(glm::vec3 position) const { root->transform().setPosition(position); }
};

struct Track {
  engine::Engine engine{engine::EngineOptions{4u, {}, "test", false}};
  physics::PhysicsWorld physics{engine};

  // A car whose box collider sits on `body` under `holder` (normally "Colliders") on its root;
  // `tag` is the collider's tag.
  Car car(const std::string& name, glm::vec3 at = kAway, const std::string& holder = foundation::objectNames::Colliders,
          const std::string& tag = foundation::tags::Collider) {
    Car made;
    made.root = &engine.createObject(name);
    made.root->transform().setPosition(at);
    physics::Rigidbody& rigid = made.root->addComponent<physics::Rigidbody>();
    rigid.setKinematic(true);
    rigid.setUseGravity(false);
    made.animator = &made.root->addComponent<engine::Animator>();
    made.animator->setEnabled(false);
    engine::SceneObject& colliders = engine.createObject(holder, &made.root->transform());
    made.body = &engine.createObject(name + " body", &colliders.transform());
    made.body->setTag(tag);
    made.body->addComponent<physics::BoxCollider>().size = {2.0f, 1.0f, 4.0f};
    return made;
  }

  // A trigger on a new object at `at`.
  engine::SceneObject& trigger(const std::string& name, glm::vec3 at, float radius, engine::Transform* parent = nullptr) {
    engine::SceneObject& object = engine.createObject(name, parent);
    object.transform().setPosition(at);
    physics::SphereCollider& sphere = object.addComponent<physics::SphereCollider>();
    sphere.radius = radius;
    sphere.isTrigger = true;
    return object;
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.step(kFrame);
  }
  void run(float seconds) { frames(static_cast<int>(seconds / kFrame + 0.5f)); }
};

}  // namespace arcadetest
