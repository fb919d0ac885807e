#pragma once
// A garage car as data (assets/garage-cars/*.json): the kit's car (body box, mass, wheels, engine,
// gearbox and grip) and the paint it leaves the factory in.
//
//   { "car": {kit car data}, "paint": {"Color": [r, g, b, a], "Smoothness": s} }
#include <filesystem>
#include <string>

#include "platform/kit/CarColorPreset.h"
#include "platform/kit/CarData.h"

namespace garagecars {

struct GarageCarData {
  kit::CarData car;
  kit::CarColorPreset paint;
};

// Throws kit::DataError naming the file and the entry.
GarageCarData parseGarageCarData(const std::string& text, const std::string& source);
GarageCarData loadGarageCarData(const std::filesystem::path& file);

}  // namespace garagecars
