#pragma once
// A garage car as data (assets/garage-cars/*.json): the kit's car (body box, mass, wheels, engine,
// gearbox and grip), the paint it leaves the factory in and its look.
//
//   { "car": {kit car data}, "paint": {"Color": [r, g, b, a], "Smoothness": s}, "look": {CarLook} }
#include <filesystem>
#include <string>

#include "content/cars/CarLookData.h"
#include "platform/kit/CarColorPreset.h"
#include "platform/kit/CarData.h"

namespace garagecars {

struct GarageCarData {
  kit::CarData car;
  kit::CarColorPreset paint;
  CarLook look;
};

// Throws kit::DataError naming the file and the entry.
GarageCarData parseGarageCarData(const std::string& text, const std::string& source);
GarageCarData loadGarageCarData(const std::filesystem::path& file);

}  // namespace garagecars
