#include "content/kit-race/KitCarTemplates.h"

#include <memory>

#include "content/kit-race/DataFiles.h"
#include "content/kit-race/KitCarLooks.h"
#include "platform/engine/Engine.h"
#include "platform/kit/CarBuilder.h"
#include "platform/kit/CarData.h"
#include "platform/kit/TemplateLibrary.h"

namespace kitrace {
namespace {

engine::SceneObject& buildPaintedCar(engine::Engine& engine, const kit::CarData& car) {
  engine::SceneObject& root = kit::buildCarTemplate(engine, car);
  if (engine::Transform* body = root.transform().find("Body")) showPainted(body->sceneObject(), bodyMesh(car));
  dressCar(engine, root, car);
  return root;
}

}  // namespace

std::vector<std::string> registerKitCarTemplates(const std::filesystem::path& carsDir) {
  std::vector<std::string> names;
  for (const auto& file : jsonFiles(carsDir)) {
    const kit::CarData car = kit::loadCarData(file);
    kit::TemplateLibrary::add(car.name, [car](engine::Engine& engine) -> engine::SceneObject& {
      return buildPaintedCar(engine, car);
    });
    names.push_back(car.name);
  }
  return names;
}

}  // namespace kitrace
