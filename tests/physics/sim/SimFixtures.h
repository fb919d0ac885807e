#pragma once
// Small scenes for the simulation tests: a ground box, boxes and a four-wheeled car.

#include <glm/gtc/quaternion.hpp>

#include "platform/physics/sim/World.h"

namespace physics::sim::testing {

inline constexpr float kStep = 0.02f;

inline void run(World& world, float seconds) {
  for (int i = 0, steps = static_cast<int>(seconds / kStep + 0.5f); i < steps; ++i) world.step(kStep);
}

// A 200 m square slab whose top face is at y = 0.
inline Shape& addGround(World& world, int layer = 0) {
  ShapeDesc ground{BoxGeometry{{100.0f, 0.5f, 100.0f}}, {{0.0f, -0.5f, 0.0f}}};
  ground.layer = layer;
  return world.createStaticShape(ground);
}

inline Body& addBox(World& world, glm::vec3 position, float mass = 1.0f, glm::vec3 half = glm::vec3(0.5f)) {
  BodyDesc desc;
  desc.pose.position = position;
  desc.mass = mass;
  Body& body = world.createBody(desc);
  body.addShape({BoxGeometry{half}, {}});
  return body;
}

// A 1200 kg car, 4 m long, wheels at the corners, resting on the ground near y = 0.
struct Car {
  Body* body;
  Wheel* frontLeft;
  Wheel* frontRight;
  Wheel* rearLeft;
  Wheel* rearRight;
  Wheel* wheels[4];
};

inline Car addCar(World& world, glm::vec3 position = {0.0f, 0.6f, 0.0f}) {
  BodyDesc desc;
  desc.pose.position = position;
  desc.mass = 1200.0f;
  Body& body = world.createBody(desc);
  body.addShape({BoxGeometry{{0.9f, 0.3f, 2.0f}}, {{0.0f, 0.3f, 0.0f}}});
  body.setCenterOfMass({0.0f, 0.0f, 0.0f});
  Car car{&body, nullptr, nullptr, nullptr, nullptr, {}};
  const glm::vec3 mounts[4] = {{-0.8f, 0.0f, 1.4f}, {0.8f, 0.0f, 1.4f}, {-0.8f, 0.0f, -1.4f}, {0.8f, 0.0f, -1.4f}};
  for (int i = 0; i < 4; ++i) {
    WheelSettings settings;
    settings.mount.position = mounts[i];
    settings.radius = 0.35f;
    settings.suspensionDistance = 0.3f;
    car.wheels[i] = &body.addWheel(settings);
  }
  car.frontLeft = car.wheels[0];
  car.frontRight = car.wheels[1];
  car.rearLeft = car.wheels[2];
  car.rearRight = car.wheels[3];
  return car;
}

inline float yawDegrees(const glm::quat& rotation) {
  const glm::vec3 forward = rotation * glm::vec3(0.0f, 0.0f, 1.0f);
  return glm::degrees(std::atan2(forward.x, forward.z));
}

}  // namespace physics::sim::testing
