#pragma once
// The game's car templates for the kit's races, one per file of assets/cars/ (in file-name order),
// each a full car from the kit's car builder.
#include <filesystem>
#include <string_view>
#include <vector>

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace kitcars {

// Builds every template; a bad car file is a kit::DataError naming it.
std::vector<const engine::SceneObject*> loadCarTemplates(engine::Engine& engine, const std::filesystem::path& carsDir);

}  // namespace kitcars
