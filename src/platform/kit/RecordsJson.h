#pragma once
// Reading the car and regime records from JSON data; errors are DataErrors naming the entry.
// Field names are the records' own; a curve is [[x, y], ...], a colour {"Color": [r, g, b, a],
// "Smoothness": s}, a drive type "AWD", "FWD" or "RWD".
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <nlohmann/json_fwd.hpp>

#include "platform/kit/CarColorPreset.h"
#include "platform/kit/CarConfig.h"
#include "platform/kit/CarDriftConfig.h"
#include "platform/kit/Curve.h"
#include "platform/kit/WheelConfig.h"

namespace kit {

void readRecord(const nlohmann::json& json, const std::string& path, CarConfig& config);
void readRecord(const nlohmann::json& json, const std::string& path, CarDriftConfig& config);
void readRecord(const nlohmann::json& json, const std::string& path, WheelConfig& config);
void readRecord(const nlohmann::json& json, const std::string& path, WheelFrictionConfig& config);
void readRecord(const nlohmann::json& json, const std::string& path, CarColorPreset& color);
void readRecord(const nlohmann::json& json, const std::string& path, Curve& curve);
void readRecord(const nlohmann::json& json, const std::string& path, DriveType& type);
void readRecord(const nlohmann::json& json, const std::string& path, std::vector<float>& numbers);
// [x, y, z]
void readRecord(const nlohmann::json& json, const std::string& path, glm::vec3& vector);

}  // namespace kit
