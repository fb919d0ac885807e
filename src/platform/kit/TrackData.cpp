/*
 * Reads a circuit from JSON text and places its starting grid. parseTrack fills the nested records
 * through the local readRecord overloads, which check their own ranges, and then tests what spans
 * several fields, building the centre line to compare its length with the grid. gridSlots walks
 * back from the line along a path that should come from the same track.
 */
#include "platform/kit/TrackData.h"

#include <nlohmann/json.hpp>

#include "platform/kit/FieldReader.h"

namespace kit {
namespace {

void readRecord(const nlohmann::json& json, const std::string& path, std::vector<glm::vec3>& points) {
  if (!json.is_array()) failData(path, "expected a list of [x, z] points");
  points.clear();
  for (std::size_t i = 0; i < json.size(); ++i) {
    const std::string pointPath = path + "/" + std::to_string(i);
    if (!json[i].is_array() || json[i].size() != 2) failData(pointPath, "expected [x, z]");
    // The two numbers are x and z; height is fixed at 0, so the way points lie in one flat plane.
    points.push_back({readNumber(json[i][0], pointPath + "/0"), 0.0f, readNumber(json[i][1], pointPath + "/1")});
  }
}

void readRecord(const nlohmann::json& json, const std::string& path, EdgeKind& kind) {
  // The match is exact, and a value that is not a string is refused too.
  if (json == "walls") {
    kind = EdgeKind::Walls;
  } else if (json == "kerbs") {
    kind = EdgeKind::Kerbs;
  } else {
    failData(path, "expected \"walls\" or \"kerbs\"");
  }
}

void readRecord(const nlohmann::json& json, const std::string& path, TrackEdges& edges) {
  FieldReader r(json, path);
  r.read("kind", edges.kind, readRecord);
  r.read("height", edges.height);
  r.read("thickness", edges.thickness);
  r.read("kerbWidth", edges.kerbWidth);
  r.read("kerbHeight", edges.kerbHeight);
  r.read("runoff", edges.runoff);
  r.finish();
  if (edges.height <= 0.0f || edges.thickness <= 0.0f) failData(path, "height and thickness must be positive");
  // Zero is allowed here, unlike above: a kerbs track may have no run-off.
  if (edges.kerbWidth < 0.0f || edges.kerbHeight < 0.0f || edges.runoff < 0.0f) {
    failData(path, "kerb sizes and run-off must not be negative");
  }
}

void readRecord(const nlohmann::json& json, const std::string& path, TrackGrid& grid) {
  FieldReader r(json, path);
  r.read("slots", grid.slots);
  r.read("firstSlotBehindLine", grid.firstSlotBehindLine);
  r.read("stagger", grid.stagger);
  r.read("laneOffset", grid.laneOffset);
  r.finish();
  if (grid.slots < 1) failData(r.fieldPath("slots"), "a grid needs at least one slot");
  // Without spacing, slots 0 and 2 would share one place, since only the side alternates.
  if (grid.stagger <= 0.0f) failData(r.fieldPath("stagger"), "must be positive");
}

}  // namespace

// Computed anew on each call; Track keeps the result for repeated use.
TrackPath TrackData::path() const { return TrackPath(smoothClosedLoop(wayPoints, pathSpacing)); }

TrackData parseTrack(const std::string& text, const std::string& source) {
  const nlohmann::json json = parseJson(text, source);
  TrackData track;
  FieldReader r(json, source);
  r.read("name", track.name);
  r.read("roadWidth", track.roadWidth);
  r.read("pathSpacing", track.pathSpacing);
  r.read("wayPoints", track.wayPoints, readRecord);
  r.read("edges", track.edges, readRecord);
  r.read("grid", track.grid, readRecord);
  r.finish();
  if (track.name.empty()) failData(r.fieldPath("name"), "a track needs a name");
  if (track.roadWidth < 4.0f) failData(r.fieldPath("roadWidth"), "a road narrower than 4 m cannot be raced");
  if (track.pathSpacing < 0.5f) failData(r.fieldPath("pathSpacing"), "must be at least 0.5 m");
  if (track.wayPoints.size() < 4) failData(r.fieldPath("wayPoints"), "a circuit needs at least four way points");
  // Compares slot centres with the road's edge: on a 14 m road an offset of 7 passes and 7.5
  // fails.
  if (std::abs(track.grid.laneOffset) * 2.0f > track.roadWidth) {
    failData(r.fieldPath("grid.laneOffset"), "grid slots would stand off the road");
  }
  try {
    const TrackPath path = track.path();
    // Counts one stagger beyond the last slot: 8 + 6 * 10 = 68 m with the default grid, so the lap
    // must be longer than 136 m.
    const float gridLength = track.grid.firstSlotBehindLine + track.grid.stagger * static_cast<float>(track.grid.slots);
    if (gridLength >= path.length() * 0.5f) failData(r.fieldPath("grid"), "the grid is longer than half the lap");
  } catch (const DataError& error) {
    failData(r.fieldPath("wayPoints"), error.what());
  }
  return track;
}

TrackData loadTrack(const std::filesystem::path& file) {
  return parseTrack(readDataFile(file), file.string());
}

std::vector<GridSlot> gridSlots(const TrackData& track, const TrackPath& path) {
  std::vector<GridSlot> slots;
  for (int i = 0; i < track.grid.slots; ++i) {
    // Negative distances lie behind the line: the default grid puts slot 0 at -8, slot 1 at -14
    // and slot 9 at -62.
    const float along = -(track.grid.firstSlotBehindLine + track.grid.stagger * static_cast<float>(i));
    // Even slots go left, because the side is measured along the path's right vector.
    const float side = (i % 2 == 0 ? -1.0f : 1.0f) * track.grid.laneOffset;
    GridSlot slot;
    slot.forward = path.tangentAt(along);
    slot.position = path.pointAt(along) + path.rightAt(along) * side;
    slots.push_back(slot);
  }
  return slots;
}

}  // namespace kit
