#pragma once
// A car as data (assets/cars/*.json): its body, mass, wheel placement and wheel set-up, and its
// engine record. The car builder turns it into a car template.
//
//   { "name": "Falcon GT", "mass": 1250,
//     "bodySize": [1.8, 0.6, 4.2], "bodyCenter": [0, 0.75, 0], "centerOfMass": [0, 0.35, 0.1],
//     "wheelRadius": 0.34, "wheelFrontZ": 1.3, "wheelRearZ": -1.3, "wheelHalfTrack": 0.8,
//     "wheelMountY": 0.5, "frontWheels": {WheelConfig}, "rearWheels": {WheelConfig},
//     "config": {CarConfig} }
#include <filesystem>
#include <string>

#include <glm/vec3.hpp>
#include <nlohmann/json_fwd.hpp>

#include "platform/kit/CarConfig.h"
#include "platform/kit/WheelConfig.h"

namespace kit {

struct CarData {
  std::string name;
  float mass = 1200.0f;
  glm::vec3 bodySize{1.8f, 0.6f, 4.2f};
  glm::vec3 bodyCenter{0.0f, 0.75f, 0.0f};
  glm::vec3 centerOfMass{0.0f, 0.35f, 0.0f};
  float wheelRadius = 0.34f;
  float wheelFrontZ = 1.3f;
  float wheelRearZ = -1.3f;
  float wheelHalfTrack = 0.8f;
  float wheelMountY = 0.5f;
  WheelConfig frontWheels;
  WheelConfig rearWheels;
  CarConfig config;
};

// Throws DataError naming the file and the entry.
// A car held as one entry of a larger data file; `path` names that entry in errors.
void readRecord(const nlohmann::json& json, const std::string& path, CarData& car);
CarData parseCarData(const std::string& text, const std::string& source);
CarData loadCarData(const std::filesystem::path& file);

}  // namespace kit
