/*
 * Loads each car's file at registration, keeps its figures by name and adds a builder to the
 * template library. Parsing happens at once, while building the car waits in the stored function.
 * The figures can therefore be asked for without building a car, but only after registration.
 */
#include "content/cars/GarageCars.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "content/cars/GarageCarData.h"
#include "content/cars/Munitions.h"
#include "content/cars/RaceCarTemplate.h"
#include "platform/kit/FieldReader.h"
#include "platform/kit/TemplateLibrary.h"

namespace garagecars {
namespace {

std::map<std::string, CarFigures>& figuresByCar() {
  static std::map<std::string, CarFigures> figures;
  return figures;
}

std::string fileNameOf(std::string name) {
  // Taken as unsigned char because std::tolower is undefined for negative values other than EOF.
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return name + ".json";
}

}  // namespace

const std::array<std::string, 6>& garageCarNames() {
  static const std::array<std::string, 6> names{"Jeep", "Suv", "Lambo", "Ford", "Cor", "Slingshot"};
  return names;
}

void registerGarageCarTemplates(const std::filesystem::path& carsDir) {
  registerMunitionTemplates();
  for (const std::string& name : garageCarNames()) {
    const std::filesystem::path file = carsDir / fileNameOf(name);
    const GarageCarData data = loadGarageCarData(file);
    // The spawner finds the car by the garage's name.
    if (data.car.name != name) kit::failData(file.string() + ".car.name", "must be \"" + name + "\"");
    figuresByCar()[name] = data.figures;
    // The builder runs after this loop has moved on, so it captures its own copy of the data.
    kit::TemplateLibrary::add(name, [data](engine::Engine& engine) -> engine::SceneObject& {
      return buildRaceCarTemplate(engine, data);
    });
  }
}

const CarFigures* garageCarFigures(const std::string& name) {
  // A lookup with find adds no entry for an unknown name. Map entries do not move, so the pointer
  // stays valid as other cars are added.
  const auto found = figuresByCar().find(name);
  return found == figuresByCar().end() ? nullptr : &found->second;
}

}  // namespace garagecars
