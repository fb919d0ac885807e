#pragma once
// A garage car as data (assets/garage-cars/*.json): the kit's car (body box, mass, wheels, engine,
// gearbox and grip), the paint it leaves the factory in, its look, and the figures the garage shows
// for it (0 to 1 each, set from how the car drives).
//
//   { "car": {kit car data}, "paint": {"Color": [r, g, b, a], "Smoothness": s}, "look": {CarLook},
//     "figures": {"speed": s, "acceleration": a, "handling": h} }
#include <filesystem>
#include <string>

#include "content/cars/CarLookData.h"
#include "platform/kit/CarColorPreset.h"
#include "platform/kit/CarData.h"

namespace garagecars {

struct CarFigures {
  float speed = 0.5f;
  float acceleration = 0.5f;
  float handling = 0.5f;
};

struct GarageCarData {
  kit::CarData car;
  kit::CarColorPreset paint;
  CarLook look;
  CarFigures figures;
};

// Throws kit::DataError naming the file and the entry.
GarageCarData parseGarageCarData(const std::string& text, const std::string& source);
GarageCarData loadGarageCarData(const std::filesystem::path& file);

}  // namespace garagecars
