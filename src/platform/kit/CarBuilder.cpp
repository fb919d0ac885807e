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

engine::SceneObject& buildCarTemplate(engine::Engine& engine, const CarSpec& rule) {
  engine::SceneObject& root = engine.createTemplate(rule.name);
  root.setLayer(KitLayers::cars);
  auto& body = root.addComponent<physics::Rigidbody>();
  body.setMass(rule.mass);
  body.setCenterOfMass(rule.centerOfMass);
  body.setAngularDrag(0.05f);

  engine::SceneObject& shell = engine.createObject("Body", &root.transform());
  shell.setLayer(KitLayers::cars);
  shell.transform().setLocalPosition(rule.bodyCenter);
  shell.addComponent<physics::BoxCollider>().size = rule.bodySize;

  auto& car = root.addComponent<CarController>();
  car.setCarConfig(rule.config);
  for (const WheelPlace& place : kWheels) {
    engine::SceneObject& wheelObject = engine.createObject(place.name, &root.transform());
    wheelObject.setLayer(KitLayers::cars);
    const float x = place.left ? -rule.wheelHalfTrack : rule.wheelHalfTrack;
    wheelObject.transform().setLocalPosition({x, rule.wheelMountY, place.front ? rule.wheelFrontZ : rule.wheelRearZ});
    auto& collider = wheelObject.addComponent<physics::WheelCollider>();
    collider.radius = rule.wheelRadius;
    // Wheels stand on the road and the ground, never on cars or walls (a wheel pressed against a
    // wall would otherwise climb it).
    collider.groundMask = ~(KitLayers::bit(KitLayers::cars) | KitLayers::bit(KitLayers::walls));
    engine::SceneObject& model = engine.createObject("Model", &wheelObject.transform());
    car.wheels.push_back({collider, model.transform(), place.front, place.left});
  }
  car.setWheelConfigs(rule.frontWheels, rule.rearWheels);
  return root;
}

}  // namespace kit
