// The self-driving car: a sedan on four wheel colliders that drives the last traffic loop by its
// own behaviour, swerving round what its front rays see. It has a layer of its own, which the
// racers and the path-animated traffic pass through; its drag holds it near 45 km/h under the behaviour's constant torque.
#include <glm/geometric.hpp>

#include "arcade/traffic/SelfDrive.h"
#include "content/city-race/arcade/ArcadeParts.h"
#include "content/city-race/arcade/TrafficLooks.h"
#include "platform/engine/Engine.h"
#include "platform/kit/KitLayers.h"
#include "platform/kit/TrackBuilder.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"

namespace cityrace::arcadeparts {
namespace {

constexpr const char* colliderNames[4] = {"FL", "FR", "BL", "BR"};
constexpr float mass = 1200.0f;
constexpr float drag = 0.3f;
constexpr float rideHeight = 0.3f;  // the root over the road, its wheels hanging below
// The side rays reach a fifth of this from the car's middle: 2 m, short of the walls beside its
// lane, which would otherwise keep it swerving until it counts as stuck.
constexpr float sensorLength = 10.0f;
// The front rays run along the car's sides, so a post or a car in its way is seen, not passed
// between two rays.
constexpr float sideRayOffset = 0.8f;

}  // namespace

void placeSelfDrivingCar(engine::Engine& engine, const kit::BuiltTrack& built) {
  if (built.trafficLoops.empty() || built.trafficLoops.back().size() < 2) return;
  const std::vector<engine::Transform*>& loop = built.trafficLoops.back();
  engine::SceneObject& car = buildTrafficVehicle(engine, &built.root->transform(), "SelfDrivingCar", TrafficLook::Sedan, false);
  car.setActive(false);  // the behaviour wakes with the car's parts in place
  car.setLayer(selfDrivingLayer);
  physics::Physics::ignoreLayerCollision(selfDrivingLayer, kit::KitLayers::cars, true);
  physics::Physics::ignoreLayerCollision(selfDrivingLayer, trafficLayer, true);
  car.transform().setPosition(loop[0]->position() + glm::vec3{0.0f, rideHeight, 0.0f});
  car.transform().lookAt(loop[1]->position() + glm::vec3{0.0f, rideHeight, 0.0f});
  auto& body = car.addComponent<physics::Rigidbody>();
  body.setMass(mass);
  body.setDrag(drag);
  body.setCenterOfMass({0.0f, 0.2f, 0.0f});
  engine::SceneObject& hull = engine.createObject("Hull", &car.transform());
  auto& box = hull.addComponent<physics::BoxCollider>();
  box.size = {TrafficSize::width, 0.8f, TrafficSize::length};
  box.center = {0.0f, 0.7f, 0.0f};
  engine::SceneObject& wheels = engine.createObject("Wheels", &car.transform());
  for (int i = 0; i < 4; ++i) {
    engine::SceneObject& wheel = engine.createObject(colliderNames[i], &wheels.transform());
    wheel.transform().setLocalPosition(wheelMount(i));
    auto& collider = wheel.addComponent<physics::WheelCollider>();
    collider.radius = TrafficSize::wheelRadius;
    // Only the road and the ground carry it: the lap and pickup triggers it drives through do not.
    collider.groundMask = kit::KitLayers::bit(kit::KitLayers::road) | kit::KitLayers::brakingGroundMask();
  }
  auto& drive = car.addComponent<arcade::SelfDrive>();
  drive.TargetCar = car;
  drive.waypoint = *loop[0]->parent();
  drive.sensorLength = sensorLength;
  drive.frontSideSensorPos = sideRayOffset;
  car.setActive(true);
}

}  // namespace cityrace::arcadeparts
