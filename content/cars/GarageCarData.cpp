/*
 * Reads a garage car's JSON text into a GarageCarData, handing each section to its own reader and
 * passing the source name along so that errors can say where they arose.
 */
#include "content/cars/GarageCarData.h"

#include <utility>

#include "platform/kit/FieldReader.h"
#include "platform/kit/RecordsJson.h"

namespace garagecars {
namespace {

void readFigures(const nlohmann::json& json, const std::string& path, CarFigures& figures) {
  kit::FieldReader r(json, path);
  // Pointers let one loop fill the three fields and check each right after it is read; exactly 0
  // and exactly 1 are accepted.
  for (auto [key, value] : {std::pair{"speed", &figures.speed}, std::pair{"acceleration", &figures.acceleration},
                            std::pair{"handling", &figures.handling}}) {
    r.read(key, *value);
    if (*value < 0.0f || *value > 1.0f) kit::failData(r.fieldPath(key), "expected a figure from 0 to 1");
  }
  r.finish();
}

}  // namespace

GarageCarData parseGarageCarData(const std::string& text, const std::string& source) {
  const nlohmann::json json = kit::parseJson(text, source);
  GarageCarData data;
  kit::FieldReader r(json, source);
  // The car and the look must be present; the paint and the figures get no such check.
  if (!json.contains("car")) kit::failData(source, "a garage car needs its \"car\"");
  r.read("car", data.car, kit::readRecord);
  r.read("paint", data.paint, kit::readRecord);
  if (!json.contains("look")) kit::failData(source, "a garage car needs its \"look\"");
  r.read("look", data.look, readRecord);
  r.read("figures", data.figures, readFigures);
  r.finish();
  return data;
}

GarageCarData loadGarageCarData(const std::filesystem::path& file) {
  return parseGarageCarData(kit::readDataFile(file), file.string());
}

}  // namespace garagecars
