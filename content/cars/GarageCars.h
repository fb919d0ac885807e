#pragma once
// The garage's six cars as race car templates, one per file of assets/garage-cars/, registered in the
// kit's template library under the garage's names. Each is a whole race car: the kit's car on real
// wheels with its input and AI drivers, the children the car spawner, the weapons and the extras
// find by index, the "Collider" trigger on the root, its sound and landing behaviours, and a network
// view so that the same template serves a room race.
#include <array>
#include <filesystem>
#include <string>

namespace garagecars {

struct CarFigures;

// The cars by vehicle number (the garage's button index): template names, button names and the
// names the car spawner looks for ("<name>(Clone)").
const std::array<std::string, 6>& garageCarNames();

// Registers the six templates (each built on first use) from "<name in lower case>.json" in carsDir.
// A missing or bad file is a kit::DataError naming it, raised here, not on first use.
void registerGarageCarTemplates(const std::filesystem::path& carsDir);

// The figures the garage shows for a registered car; nullptr for another name.
const CarFigures* garageCarFigures(const std::string& name);

}  // namespace garagecars
