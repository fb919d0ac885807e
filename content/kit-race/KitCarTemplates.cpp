/*
 * Reads every car file and its matching look file up front and registers a builder for each under
 * the car's name. The builder makes the kit's car first and then draws the look onto that same
 * root object.
 */
#include "content/kit-race/KitCarTemplates.h"

#include "content/cars/CarLook.h"
#include "content/cars/CarLookData.h"
#include "content/kit-race/DataFiles.h"
#include "platform/engine/Engine.h"
#include "platform/kit/CarBuilder.h"
#include "platform/kit/CarData.h"
#include "platform/kit/FieldReader.h"
#include "platform/kit/TemplateLibrary.h"

namespace kitrace {
namespace {

std::filesystem::path lookFileOf(const std::filesystem::path& carFile) {
  return carFile.parent_path() / "looks" / carFile.filename();
}

}  // namespace

std::vector<std::string> registerKitCarTemplates(const std::filesystem::path& carsDir) {
  std::vector<std::string> names;
  for (const auto& file : jsonFiles(carsDir)) {
    const kit::CarData car = kit::loadCarData(file);
    const std::filesystem::path lookFile = lookFileOf(file);
    garagecars::CarLook look;
    garagecars::readRecord(kit::parseJson(kit::readDataFile(lookFile), lookFile.string()), lookFile.string(), look);
    // The builder runs after this loop has moved on, so it captures copies of car and look;
    // references would dangle.
    kit::TemplateLibrary::add(car.name, [car, look](engine::Engine& engine) -> engine::SceneObject& {
      engine::SceneObject& root = kit::buildCarTemplate(engine, car);
      garagecars::drawCar(engine, root, car, look);
      return root;
    });
    names.push_back(car.name);
  }
  return names;
}

}  // namespace kitrace
