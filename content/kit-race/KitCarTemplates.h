#pragma once
// The kit race's car templates: one per file of assets/cars/, registered in the kit's template
// library under the car's name, each the kit's car drawn from its look, assets/cars/looks/ under the
// same file name (the garage cars' look data and builder, docs/garage-cars.md), painted through the
// car's colour presets.
#include <filesystem>
#include <string>
#include <vector>

namespace kitrace {

// Registers every car file's template (built on first use); returns their names in file order.
// A bad or missing car or look file is a kit::DataError naming it.
std::vector<std::string> registerKitCarTemplates(const std::filesystem::path& carsDir);

}  // namespace kitrace
