#include "content/cars/GarageCarData.h"

#include "platform/kit/FieldReader.h"
#include "platform/kit/RecordsJson.h"

namespace garagecars {

GarageCarData parseGarageCarData(const std::string& text, const std::string& source) {
  const nlohmann::json json = kit::parseJson(text, source);
  GarageCarData data;
  kit::FieldReader r(json, source);
  if (!json.contains("car")) kit::failData(source, "a garage car needs its \"car\"");
  r.read("car", data.car, kit::readRecord);
  r.read("paint", data.paint, kit::readRecord);
  r.finish();
  return data;
}

GarageCarData loadGarageCarData(const std::filesystem::path& file) {
  return parseGarageCarData(kit::readDataFile(file), file.string());
}

}  // namespace garagecars
