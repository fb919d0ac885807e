#pragma once
// Readers of a track file's sections (TrackData.h), shared by its parts; each throws DataError
// naming the entry.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <glm/vec3.hpp>

#include "platform/kit/FieldReader.h"

namespace kit {

struct CityScenery;
struct TrackPlaces;

// [[x, z], ...] as points on the ground (y = 0).
void readGroundPoints(const nlohmann::json& json, const std::string& path, std::vector<glm::vec3>& points);

// A reader of a list whose entries `Entry` reads, each under "path/i".
template <class T, void (*Entry)(const nlohmann::json&, const std::string&, T&)>
void listOf(const nlohmann::json& json, const std::string& path, std::vector<T>& list) {
  if (!json.is_array()) failData(path, "expected a list");
  list.assign(json.size(), T{});
  for (std::size_t i = 0; i < json.size(); ++i) Entry(json[i], path + "/" + std::to_string(i), list[i]);
}

// The places' fields of the track object: "checkpoint", "blockers", "prizeBoxes", "coinLines",
// "trafficLoops", "pedestrianPaths", "bridge", "intro".
void readPlaces(FieldReader& track, TrackPlaces& places);
// The "scenery" section.
void readScenery(const nlohmann::json& json, const std::string& path, CityScenery& scenery);

}  // namespace kit
