#include "content/scenes/ShowroomStage.h"

#include <stdexcept>

#include "content/cars/CarFinishes.h"
#include "content/cars/RaceCarParts.h"
#include "content/cars/ShowroomCar.h"
#include "content/scenes/DriverFigure.h"
#include "content/scenes/KeepOnMark.h"
#include "content/scenes/StageLighting.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/media/Camera.h"
#include "platform/engine/media/Light.h"
#include "platform/engine/media/MeshPrimitives.h"
#include "platform/kit/DrawnMesh.h"
#include "platform/kit/KitLayers.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"

namespace content {
namespace {

constexpr const char* displayCarTemplate = "Jeep";
constexpr float floorSize = 80.0f;
constexpr float floorThickness = 0.2f;
constexpr float spillRadius = 1.9f;
constexpr float displayCarDrag = 0.5f;
const glm::vec3 mark{0.0f, 0.3f, 0.0f};  // dropped a little, to settle on its wheels
const glm::vec3 driverSeat{-0.4f, 0.9f, -0.25f};
const glm::vec3 mechanicSpot{-3.2f, 0.0f, -2.4f};  // behind the tail, out of the car's way
const engine::Color background{0.09f, 0.10f, 0.16f, 1.0f};
const engine::Color floorColor{0.20f, 0.21f, 0.26f, 1.0f};

void addFloor(engine::Scene& scene) {
  engine::SceneObject& floor = scene.createObject("Floor");
  floor.setLayer(kit::KitLayers::road);
  floor.transform().setPosition({0.0f, -0.5f * floorThickness, 0.0f});
  floor.addComponent<physics::BoxCollider>().size = {floorSize, floorThickness, floorSize};
  kit::showMesh(floor, engine::meshes::box({floorSize, floorThickness, floorSize}),
                kit::plainMaterial("ShowroomFloor", floorColor, 0.5f));
}

void addLightAndCamera(engine::Scene& scene) {
  // Above the car's flank, aimed below it: the car stands in the upper middle of the screen, clear
  // of the rows of cards at the bottom.
  addStageLightAndCamera(scene, {"ShowroomCamera", {50.0f, 160.0f, 0.0f}, {0.0f, 3.0f, 12.5f}, {0.0f, -0.5f, 0.0f}, background});
}

engine::SceneObject& addDisplayCar(engine::Scene& scene) {
  const glm::quat acrossTheView = engine::quatFromEuler({0.0f, 90.0f, 0.0f});
  engine::SceneObject* car = garagecars::placeShowroomCar(scene.engine(), displayCarTemplate, mark, acrossTheView);
  if (car == nullptr) throw std::logic_error("the showroom's display car has no template");
  car->setName("DisplayCar");
  // After a stop the wheels' spin would carry the car on at a crawl for ever (it rolls without
  // loss); a little air drag lets that, and a released car, die out.
  if (auto* body = car->getComponent<physics::Rigidbody>()) body->setDrag(displayCarDrag);
  if (engine::Transform* gun = car->transform().child(garagecars::gunChild)) gun->sceneObject().setActive(true);
  auto& keeper = car->addComponent<KeepOnMark>();
  keeper.mark = mark;
  keeper.heading = acrossTheView;
  return *car;
}

engine::SceneObject& addOilSpill(engine::Scene& scene) {
  engine::SceneObject& spill = scene.createObject("OilSpill");
  spill.transform().setPosition({mark.x, 0.015f, mark.z});
  kit::showMesh(spill, engine::meshes::cylinder(spillRadius, 0.02f, 40), garagecars::oilMaterial());
  spill.setActive(false);
  return spill;
}

}  // namespace

ShowroomStage addShowroomStage(engine::Scene& scene) {
  addFloor(scene);
  addLightAndCamera(scene);
  engine::SceneObject& car = addDisplayCar(scene);
  engine::SceneObject& driver = addDriverFigure(scene.engine(), &car.transform(), "Driver",
                                                {1.0f, 0.45f, 0.08f, 1.0f}, Pose::Seated);
  driver.transform().setLocalPosition(driverSeat);
  engine::SceneObject& mechanic = addDriverFigure(scene.engine(), nullptr, "Mechanic", {0.18f, 0.45f, 0.9f, 1.0f},
                                                  Pose::Standing);
  mechanic.transform().setPosition(mechanicSpot);
  mechanic.transform().setEulerAngles({0.0f, -20.0f, 0.0f});
  return {car, driver, mechanic, addOilSpill(scene)};
}

}  // namespace content
