/*
 * Fills the car records from JSON, with one readRecord overload for each type. Records made of
 * named fields go through a FieldReader, which gets readRecord as the reader for nested values;
 * lists and the drive type are taken from the JSON directly. Paths grow with the nesting, so an
 * error names the exact entry. Checks on a value's range or a list's length come after the
 * reading, and the code behind each check relies on failData not returning.
 */
#include "platform/kit/RecordsJson.h"

#include "platform/kit/FieldReader.h"

namespace kit {

void readRecord(const nlohmann::json& json, const std::string& path, CarConfig& c) {
  FieldReader r(json, path);
  r.read("MaxSteerAngle", c.MaxSteerAngle);
  // readRecord names the whole overload set here; the field's type picks the one that reads it.
  r.read("DriveType", c.DriveType, readRecord);
  r.read("AutomaticGearBox", c.AutomaticGearBox);
  r.read("MaxMotorTorque", c.MaxMotorTorque);
  r.read("MotorTorqueFromRpmCurve", c.MotorTorqueFromRpmCurve, readRecord);
  r.read("MaxRPM", c.MaxRPM);
  r.read("MinRPM", c.MinRPM);
  r.read("CutOffRPM", c.CutOffRPM);
  r.read("CutOffOffsetRPM", c.CutOffOffsetRPM);
  r.read("CutOffTime", c.CutOffTime);
  r.read("ProbabilityBackfire", c.ProbabilityBackfire);
  r.read("RpmToNextGear", c.RpmToNextGear);
  r.read("RpmToPrevGear", c.RpmToPrevGear);
  r.read("MaxForwardSlipToBlockChangeGear", c.MaxForwardSlipToBlockChangeGear);
  r.read("RpmEngineToRpmWheelsLerpSpeed", c.RpmEngineToRpmWheelsLerpSpeed);
  r.read("GearsRatio", c.GearsRatio, readRecord);
  r.read("MainRatio", c.MainRatio);
  r.read("ReversGearRatio", c.ReversGearRatio);
  r.read("MaxBrakeTorque", c.MaxBrakeTorque);
  r.read("TargetSpeedIfBrakingGround", c.TargetSpeedIfBrakingGround);
  r.read("BrakingSpeedOneWheelTime", c.BrakingSpeedOneWheelTime);
  r.finish();
  // Both ends are accepted: 0 and 1 pass, 1.2 fails.
  if (c.ProbabilityBackfire < 0.0f || c.ProbabilityBackfire > 1.0f) {
    failData(r.fieldPath("ProbabilityBackfire"), "must lie between 0 and 1");
  }
  // Checked once both values are in, and reported on the record because either may be the wrong
  // one. Equal values fail too: 800 and 800 leave no range between them.
  if (c.MinRPM <= 0.0f || c.MaxRPM <= c.MinRPM) failData(path, "needs 0 < MinRPM < MaxRPM");
}

// Values are taken as they come, with no range checks here. Keys must match these strings letter
// for letter, including AngularVelucityInMaxAngle and AngularVelucityInMinAngle.
void readRecord(const nlohmann::json& json, const std::string& path, CarDriftConfig& c) {
  FieldReader r(json, path);
  r.read("EnableSteerAngleMultiplier", c.EnableSteerAngleMultiplier);
  r.read("MinSteerAngleMultiplier", c.MinSteerAngleMultiplier);
  r.read("MaxSteerAngleMultiplier", c.MaxSteerAngleMultiplier);
  r.read("MaxSpeedForMinAngleMultiplier", c.MaxSpeedForMinAngleMultiplier);
  r.read("SteerAngleChangeSpeed", c.SteerAngleChangeSpeed);
  r.read("MinSpeedForSteerHelp", c.MinSpeedForSteerHelp);
  r.read("HelpSteerPower", c.HelpSteerPower);
  r.read("OppositeAngularVelocityHelpPower", c.OppositeAngularVelocityHelpPower);
  r.read("PositiveAngularVelocityHelpPower", c.PositiveAngularVelocityHelpPower);
  r.read("MaxAngularVelocityHelpAngle", c.MaxAngularVelocityHelpAngle);
  r.read("AngularVelucityInMaxAngle", c.AngularVelucityInMaxAngle);
  r.read("AngularVelucityInMinAngle", c.AngularVelucityInMinAngle);
  r.read("HandBrakeForwardStiffness", c.HandBrakeForwardStiffness);
  r.read("HandBrakeSidewaysStiffness", c.HandBrakeSidewaysStiffness);
  r.finish();
}

void readRecord(const nlohmann::json& json, const std::string& path, WheelFrictionConfig& c) {
  FieldReader r(json, path);
  r.read("ExtremumSlip", c.ExtremumSlip);
  r.read("ExtremumValue", c.ExtremumValue);
  r.read("AsymptoteSlip", c.AsymptoteSlip);
  r.read("AsymptoteValue", c.AsymptoteValue);
  r.read("Stiffness", c.Stiffness);
  r.finish();
}

void readRecord(const nlohmann::json& json, const std::string& path, WheelConfig& c) {
  FieldReader r(json, path);
  r.read("Mass", c.Mass);
  r.read("SuspensionDistance", c.SuspensionDistance);
  r.read("ForceAppPointDistance", c.ForceAppPointDistance);
  r.read("WheelDampingRate", c.WheelDampingRate);
  r.read("Spring", c.Spring);
  r.read("Damper", c.Damper);
  r.read("TargetPosition", c.TargetPosition);
  // Both directions share one friction layout, so a single overload reads them and only the path
  // tells their errors apart.
  r.read("ForwardFriction", c.ForwardFriction, readRecord);
  r.read("SidewaysFriction", c.SidewaysFriction, readRecord);
  r.finish();
}

void readRecord(const nlohmann::json& json, const std::string& path, CarColorPreset& color) {
  FieldReader r(json, path);
  // Starting values, opaque white and the preset's present smoothness, which stand for whatever
  // read() leaves alone.
  std::vector<float> rgba{1.0f, 1.0f, 1.0f, 1.0f};
  float smoothness = color.Smoothness();
  r.read("Color", rgba, readRecord);
  r.read("Smoothness", smoothness);
  r.finish();
  // The list reader accepts any length, so the count is checked here, before the four elements are
  // indexed; [1, 0, 0] is refused.
  if (rgba.size() != 4) failData(r.fieldPath("Color"), "expected four numbers (r, g, b, a)");
  // The preset is replaced as a whole and last, so a failed read leaves the caller's colour as it
  // was.
  color = CarColorPreset({rgba[0], rgba[1], rgba[2], rgba[3]}, smoothness);
}

void readRecord(const nlohmann::json& json, const std::string& path, Curve& curve) {
  if (!json.is_array()) failData(path, "expected a list of [x, y] keys");
  std::vector<CurveKey> keys;
  for (std::size_t i = 0; i < json.size(); ++i) {
    // An error points at the element: under path "C", a bad y in the second key is reported at
    // "C/1/1".
    const std::string keyPath = path + "/" + std::to_string(i);
    const auto& key = json[i];
    if (!key.is_array() || key.size() != 2) failData(keyPath, "expected [x, y]");
    keys.push_back({readNumber(key[0], keyPath + "/0"), readNumber(key[1], keyPath + "/1")});
  }
  // Keys are handed over in the order listed, and an empty list gives a curve built from no keys.
  // The old curve stays until every key has been read.
  curve = Curve(std::move(keys));
}

void readRecord(const nlohmann::json& json, const std::string& path, DriveType& type) {
  // A value that is not a string becomes an empty name and so reaches the error below, instead of
  // the JSON library's own type error. The match is case-sensitive: "awd" fails.
  const std::string name = json.is_string() ? json.get<std::string>() : std::string();
  if (name == "AWD") {
    type = DriveType::AWD;
  } else if (name == "FWD") {
    type = DriveType::FWD;
  } else if (name == "RWD") {
    type = DriveType::RWD;
  } else {
    failData(path, "expected \"AWD\", \"FWD\" or \"RWD\"");
  }
}

void readRecord(const nlohmann::json& json, const std::string& path, std::vector<float>& numbers) {
  if (!json.is_array()) failData(path, "expected a list of numbers");
  // The list replaces what the caller passed in. Without this, the colour reader's four starting
  // values would stay in front and a four-number colour would come out as eight.
  numbers.clear();
  for (std::size_t i = 0; i < json.size(); ++i) numbers.push_back(readNumber(json[i], path + "/" + std::to_string(i)));
}

void readRecord(const nlohmann::json& json, const std::string& path, glm::vec3& vector) {
  // Read into a local list first, so the vector changes only when exactly three numbers were
  // given.
  std::vector<float> numbers;
  readRecord(json, path, numbers);
  if (numbers.size() != 3) failData(path, "expected [x, y, z]");
  vector = {numbers[0], numbers[1], numbers[2]};
}

}  // namespace kit
