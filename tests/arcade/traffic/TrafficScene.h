#pragma once
// An engine with a physics world, stepped in game seconds, and the pieces the traffic tests place:
// a car built the way the self-driving behaviour expects, its waypoints and static obstacles.
#include <initializer_list>
#include <string>

#include <gtest/gtest.h>

#include "arcade/traffic/SelfDrive.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"

namespace traffictest {

inline constexpr float kFrame = 1.0f / 50.0f;  // one physics step per frame

struct TrafficScene {
  engine::Engine engine{engine::EngineOptions{5u, {}, "test", false}};
  physics::PhysicsWorld physics{engine};

  void frames(int n, float seconds = kFrame) {
    for (int i = 0; i < n; ++i) engine.step(seconds);
  }
  void run(float seconds, float frame = kFrame) { frames(static_cast<int>(seconds / frame + 0.5f), frame); }

  engine::SceneObject& ground() {
    engine::SceneObject& object = engine.createObject("Ground");
    object.transform().setPosition({0.0f, -0.5f, 0.0f});
    object.addComponent<physics::BoxCollider>().size = {600.0f, 1.0f, 600.0f};
    return object;
  }

  // A static box; yaw turns it about the world's up axis (degrees, positive to the right).
  engine::SceneObject& obstacle(glm::vec3 at, glm::vec3 size, float yaw = 0.0f, bool trigger = false) {
    engine::SceneObject& object = engine.createObject("Obstacle");
    object.transform().setPosition(at);
    object.transform().setEulerAngles({0.0f, yaw, 0.0f});
    auto& box = object.addComponent<physics::BoxCollider>();
    box.size = size;
    box.isTrigger = trigger;
    return object;
  }

  // A 1200 kg car with its root at `at`, facing +z: hull box, wheel colliders "FL", "FR", "BL",
  // "BR" and the front wheel models "fl_wheel", "fr_wheel". A kinematic car stays where the test
  // puts it.
  engine::SceneObject& car(glm::vec3 at, bool kinematic) {
    engine::SceneObject& root = engine.createObject("Taxi");
    root.transform().setPosition(at);
    physics::Rigidbody& body = root.addComponent<physics::Rigidbody>();
    body.setMass(1200.0f);
    body.setCenterOfMass({0.0f, 0.0f, 0.0f});
    body.setKinematic(kinematic);
    engine::SceneObject& hull = engine.createObject("Hull", &root.transform());
    physics::BoxCollider& box = hull.addComponent<physics::BoxCollider>();
    box.size = {1.8f, 0.6f, 4.0f};
    box.center = {0.0f, 0.3f, 0.0f};
    engine::SceneObject& wheels = engine.createObject("Wheels", &root.transform());
    const char* names[4] = {"FL", "FR", "BL", "BR"};
    const glm::vec3 mounts[4] = {{-0.8f, 0.0f, 1.4f}, {0.8f, 0.0f, 1.4f}, {-0.8f, 0.0f, -1.4f}, {0.8f, 0.0f, -1.4f}};
    for (int i = 0; i < 4; ++i) {
      engine::SceneObject& wheel = engine.createObject(names[i], &wheels.transform());
      wheel.transform().setLocalPosition(mounts[i]);
      wheel.addComponent<physics::WheelCollider>().radius = 0.35f;
    }
    engine::SceneObject& body3d = engine.createObject("Body", &root.transform());
    engine.createObject("fl_wheel", &body3d.transform());
    engine.createObject("fr_wheel", &body3d.transform());
    return root;
  }

  // A waypoint parent with one child per point, in order.
  engine::Transform& loop(std::initializer_list<glm::vec3> points) {
    engine::SceneObject& parent = engine.createObject("Waypoints");
    int n = 0;
    for (glm::vec3 point : points) {
      engine::SceneObject& node = engine.createObject("Node" + std::to_string(n++), &parent.transform());
      node.transform().setPosition(point);
    }
    return parent.transform();
  }

  // The driver on its own object, woken after its fields are set.
  arcade::SelfDrive& driver(engine::SceneObject& car, engine::Transform& waypoints) {
    engine::SceneObject& holder = engine.createObject("Driver");
    holder.setActive(false);
    arcade::SelfDrive& drive = holder.addComponent<arcade::SelfDrive>();
    drive.TargetCar = car;
    drive.waypoint = waypoints;
    holder.setActive(true);
    return drive;
  }

  static physics::WheelCollider& wheel(engine::SceneObject& car, const std::string& name) {
    return *car.transform().find("Wheels/" + name)->sceneObject().getComponent<physics::WheelCollider>();
  }
};

}  // namespace traffictest
