/*
 * Assembles a car as an object tree from plain data: the root carries the mass and the controller,
 * one child the collision box and four more the wheels. A single loop over the wheel table creates
 * each wheel, places it and registers it with the controller, whose tyre settings are applied
 * last.
 */
#include "platform/kit/CarBuilder.h"

#include "platform/engine/Engine.h"
#include "platform/kit/CarController.h"
#include "platform/kit/KitLayers.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"

namespace kit {
namespace {

struct WheelPlace {
  const char* name;
  bool front, left;
};
constexpr WheelPlace kWheels[] = {
    {"Wheel FL", true, true}, {"Wheel FR", true, false}, {"Wheel RL", false, true}, {"Wheel RR", false, false}};

}  // namespace

engine::SceneObject& buildCarTemplate(engine::Engine& engine, const CarData& data) {
  engine::SceneObject& root = engine.createTemplate(data.name);
  root.setLayer(KitLayers::cars);
  auto& body = root.addComponent<physics::Rigidbody>();
  body.setMass(data.mass);
  body.setCenterOfMass(data.centerOfMass);
  body.setAngularDrag(0.05f);

  engine::SceneObject& shell = engine.createObject("Body", &root.transform());
  shell.setLayer(KitLayers::cars);
  shell.transform().setLocalPosition(data.bodyCenter);
  shell.addComponent<physics::BoxCollider>().size = data.bodySize;

  auto& car = root.addComponent<CarController>();
  car.setCarConfig(data.config);
  for (const WheelPlace& place : kWheels) {
    engine::SceneObject& wheelObject = engine.createObject(place.name, &root.transform());
    wheelObject.setLayer(KitLayers::cars);
    // Local x points right, so a half track of 0.75 puts left wheels at -0.75 and right ones at
    // 0.75.
    const float x = place.left ? -data.wheelHalfTrack : data.wheelHalfTrack;
    wheelObject.transform().setLocalPosition({x, data.wheelMountY, place.front ? data.wheelFrontZ : data.wheelRearZ});
    auto& collider = wheelObject.addComponent<physics::WheelCollider>();
    collider.radius = data.wheelRadius;
    // Wheels stand on the road and the ground, never on cars or walls (a wheel pressed against a
    // wall would otherwise climb it).
    collider.groundMask = ~(KitLayers::bit(KitLayers::cars) | KitLayers::bit(KitLayers::walls));
    engine::SceneObject& model = engine.createObject("Model", &wheelObject.transform());
    // The front and left flags travel with the wheel; the controller steers, drives and
    // hand-brakes by `front`.
    car.wheels.push_back({collider, model.transform(), place.front, place.left});
  }
  // Comes after the loop because it writes to the colliders already listed in `wheels`.
  car.setWheelConfigs(data.frontWheels, data.rearWheels);
  return root;
}

}  // namespace kit
