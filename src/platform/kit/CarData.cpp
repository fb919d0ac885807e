/*
 * Reads a car from JSON and rejects values that could not make a drivable one. loadCarData fetches
 * the text, parseCarData parses it, and readRecord fills and checks the fields.
 */
#include "platform/kit/CarData.h"

#include "platform/kit/FieldReader.h"
#include "platform/kit/RecordsJson.h"

namespace kit {

void readRecord(const nlohmann::json& json, const std::string& path, CarData& car) {
  FieldReader r(json, path);
  r.read("name", car.name);
  r.read("mass", car.mass);
  r.read("bodySize", car.bodySize, readRecord);
  r.read("bodyCenter", car.bodyCenter, readRecord);
  r.read("centerOfMass", car.centerOfMass, readRecord);
  r.read("wheelRadius", car.wheelRadius);
  r.read("wheelFrontZ", car.wheelFrontZ);
  r.read("wheelRearZ", car.wheelRearZ);
  r.read("wheelHalfTrack", car.wheelHalfTrack);
  r.read("wheelMountY", car.wheelMountY);
  r.read("frontWheels", car.frontWheels, readRecord);
  r.read("rearWheels", car.rearWheels, readRecord);
  r.read("config", car.config, readRecord);
  r.finish();
  // The checks wait until all fields are read, because some compare two of them. They also catch
  // defaults, such as the empty name of a new CarData.
  if (car.name.empty()) failData(r.fieldPath("name"), "a car needs a name");
  if (car.mass <= 0.0f) failData(r.fieldPath("mass"), "must be positive");
  if (car.wheelRadius <= 0.0f) failData(r.fieldPath("wheelRadius"), "must be positive");
  if (car.wheelFrontZ <= car.wheelRearZ) failData(path, "the front wheels must sit ahead of the rear wheels");
  // A new CarConfig has no gears and a MainRatio of 0, so a car whose gearing is left unset stops
  // here.
  if (car.config.GearsRatio.empty() || car.config.MainRatio <= 0.0f) {
    failData(r.fieldPath("config"), "a car needs GearsRatio and a positive MainRatio to drive");
  }
}

CarData parseCarData(const std::string& text, const std::string& source) {
  CarData car;
  // The source doubles as the root path, so errors in fields begin with it.
  readRecord(parseJson(text, source), source, car);
  return car;
}

CarData loadCarData(const std::filesystem::path& file) {
  return parseCarData(readDataFile(file), file.string());
}

}  // namespace kit
