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

engine::SceneObject& buildCarTemplate(engine::Engine& engine, const CarSpec& spec) {
  engine::SceneObject& root = engine.createTemplate(spec.name);
  root.setLayer(KitLayers::cars);
  auto& body = root.addComponent<physics::Rigidbody>();
  body.setMass(spec.mass);
  body.setCenterOfMass(spec.centerOfMass);
  body.setAngularDrag(0.05f);

  engine::SceneObject& shell = engine.createObject("Body", &root.transform());
  shell.setLayer(KitLayers::cars);
  shell.transform().setLocalPosition(spec.bodyCenter);
  shell.addComponent<physics::BoxCollider>().size = spec.bodySize;

  auto& car = root.addComponent<CarController>();
  car.setCarConfig(spec.config);
  for (const WheelPlace& place : kWheels) {
    engine::SceneObject& wheelObject = engine.createObject(place.name, &root.transform());
    wheelObject.setLayer(KitLayers::cars);
    const float x = place.left ? -spec.wheelHalfTrack : spec.wheelHalfTrack;
    wheelObject.transform().setLocalPosition({x, spec.wheelMountY, place.front ? spec.wheelFrontZ : spec.wheelRearZ});
    auto& collider = wheelObject.addComponent<physics::WheelCollider>();
    collider.radius = spec.wheelRadius;
    // Wheels stand on the road and the ground, never on cars or walls (a wheel pressed against a
    // wall would otherwise climb it).
    collider.groundMask = ~(KitLayers::bit(KitLayers::cars) | KitLayers::bit(KitLayers::walls));
    engine::SceneObject& model = engine.createObject("Model", &wheelObject.transform());
    car.wheels.push_back({collider, model.transform(), place.front, place.left});
  }
  car.setWheelConfigs(spec.frontWheels, spec.rearWheels);
  return root;
}

}  // namespace kit
