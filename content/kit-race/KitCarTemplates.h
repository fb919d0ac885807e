#pragma once
// The kit race's car templates: one per file of assets/cars/, registered in the kit's template
// library under the car's name, each the kit's car with a painted body.
#include <filesystem>
#include <string>
#include <vector>

namespace kitrace {

// Registers every car file's template (built on first use); returns their names in file order.
// A bad car file is a kit::DataError naming it.
std::vector<std::string> registerKitCarTemplates(const std::filesystem::path& carsDir);

}  // namespace kitrace
