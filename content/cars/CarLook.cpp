#include "content/cars/CarLook.h"

#include <glm/gtc/matrix_transform.hpp>

#include "content/cars/GarageCarData.h"
#include "content/kit-race/KitCarLooks.h"
#include "platform/engine/Engine.h"
#include "platform/kit/KitLayers.h"
#include "platform/kit/MeshBatch.h"

namespace garagecars {
namespace {

constexpr const char* wheelModels[] = {"Wheel FL/Model", "Wheel FR/Model", "Wheel RL/Model", "Wheel RR/Model"};

}  // namespace

DrawnCar drawCar(engine::Engine& engine, engine::SceneObject& root, const GarageCarData& data) {
  DrawnCar drawn;
  engine::SceneObject& body = engine.createObject("Look", &root.transform());
  body.setLayer(kit::KitLayers::cars);
  body.transform().setLocalPosition(data.car.bodyCenter);
  const engine::MeshPtr shell = kitrace::bodyMesh(data.car);
  kitrace::showPainted(body, shell);
  kit::MeshBatch ghost;
  ghost.add(*shell, glm::translate(glm::mat4(1.0f), data.car.bodyCenter));
  drawn.ghostMesh = ghost.build("Ghost");
  drawn.parts.push_back(&body);
  for (const char* path : wheelModels) {
    engine::Transform* model = root.transform().find(path);
    if (model == nullptr) continue;
    kitrace::dressWheel(engine, *model, data.car.wheelRadius);
    drawn.parts.push_back(&model->sceneObject());
  }
  return drawn;
}

}  // namespace garagecars
