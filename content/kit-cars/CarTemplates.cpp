/*
 * Turns each JSON file of a folder into a car template, in path order, by loading its spec and
 * passing it to the kit's builder.
 */
#include "content/kit-cars/CarTemplates.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/kit/CarBuilder.h"
#include "platform/kit/DataError.h"

namespace kitcars {

std::vector<const engine::SceneObject*> loadCarTemplates(engine::Engine& engine, const std::filesystem::path& carsDir) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(carsDir, error)) {
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  }
  if (error) throw kit::DataError(carsDir.string() + ": " + error.message());
  // Directory iteration has no defined order; sorting keeps a car's position in the result the
  // same between runs.
  std::sort(files.begin(), files.end());
  std::vector<const engine::SceneObject*> templates;
  for (const auto& file : files) templates.push_back(&kit::buildCarTemplate(engine, kit::loadCarSpec(file)));
  return templates;
}

}  // namespace kitcars
