/*
 * Turns a track's JSON text into a TrackData and derives measures from it. parseTrack reads the
 * fields, then tests plain values, then builds the centre line, and last hands both to checkTrack;
 * each stage relies on the one before. The readers for nested records test their own ranges as
 * they go. The offsets, grid length and grid slots computed here also serve the builder and the
 * checks.
 */
#include "platform/kit/TrackData.h"

#include <nlohmann/json.hpp>

#include "platform/kit/TrackChecks.h"
#include "platform/kit/TrackJson.h"

namespace kit {
namespace {

// The readRecord overloads are told apart by their last parameter, so r.read picks the one that
// fits the field. A value that is not a string equals neither name and fails like an unknown one.
void readRecord(const nlohmann::json& json, const std::string& path, EdgeKind& kind) {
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
  // With no stagger all slots of a side would share one place; a negative one would move later
  // slots towards the line.
  if (grid.stagger <= 0.0f) failData(r.fieldPath("stagger"), "must be positive");
}

void readCity(const nlohmann::json& json, const std::string& path, CityStyle& city) {
  const std::optional<CityStyle> named = json.is_string() ? cityStyleNamed(json.get<std::string>()) : std::nullopt;
  // The name of CityStyle::None is refused as well: a track without a city leaves the field out.
  if (!named || *named == CityStyle::None) failData(path, "expected \"Baltimore\", \"LosAngeles\", \"Desert\" or \"NewYork\"");
  city = *named;
}

}  // namespace

// Smooths the way points anew on every call, so callers should keep the result.
TrackPath TrackData::path() const { return TrackPath(smoothClosedLoop(wayPoints, pathSpacing)); }

// Distance from the centre line to the walls' near faces. A 10 m road with 1 m kerbs and 4 m of
// run-off gives 10 m; a walled track gives 5 m, and its kerb and run-off values are ignored.
float TrackData::wallOffset() const noexcept {
  const float half = roadWidth * 0.5f;
  return edges.kind == EdgeKind::Kerbs ? half + edges.kerbWidth + edges.runoff : half;
}

// Includes one stagger behind the last slot: 8 m to the first of 4 slots, 6 m apart, gives 32 m,
// though the last slot is at 26 m.
float TrackData::gridLength() const noexcept {
  return grid.firstSlotBehindLine + grid.stagger * static_cast<float>(grid.slots);
}

TrackData parseTrack(const std::string& text, const std::string& source) {
  const nlohmann::json json = parseJson(text, source);
  TrackData track;
  FieldReader r(json, source);
  r.read("name", track.name);
  r.read("roadWidth", track.roadWidth);
  r.read("pathSpacing", track.pathSpacing);
  r.read("wayPoints", track.wayPoints, readGroundPoints);
  r.read("edges", track.edges, readRecord);
  r.read("grid", track.grid, readRecord);
  r.read("city", track.city, readCity);
  readPlaces(r, track.places);
  r.read("scenery", track.scenery, readScenery);
  r.finish();
  for (const char* key : {"checkpoint", "blockers", "prizeBoxes", "coinLines", "trafficLoops", "pedestrianPaths", "bridge",
                          "intro", "scenery"}) {
    // The kit's own circuits are built without places: a section given there would be dropped.
    if (track.city == CityStyle::None && json.contains(key)) failData(r.fieldPath(key), "is for city tracks: give \"city\"");
  }
  if (track.name.empty()) failData(r.fieldPath("name"), "a track needs a name");
  if (track.roadWidth < 4.0f) failData(r.fieldPath("roadWidth"), "a road narrower than 4 m cannot be raced");
  if (track.pathSpacing < 0.5f) failData(r.fieldPath("pathSpacing"), "must be at least 0.5 m");
  if (track.wayPoints.size() < 4) failData(r.fieldPath("wayPoints"), "a circuit needs at least four way points");
  // Slots stand at plus and minus laneOffset, so a 10 m road allows up to 5 m. This places the
  // slot's middle on the road, not the whole car.
  if (std::abs(track.grid.laneOffset) * 2.0f > track.roadWidth) {
    failData(r.fieldPath("grid.laneOffset"), "grid slots would stand off the road");
  }
  // Built only after spacing and way point count have passed, since smoothing uses both. An error
  // from it is reported under wayPoints.
  std::optional<TrackPath> path;
  try {
    path.emplace(track.path());
  } catch (const DataError& error) {
    failData(r.fieldPath("wayPoints"), error.what());
  }
  if (track.gridLength() >= path->length() * 0.5f) failData(r.fieldPath("grid"), "the grid is longer than half the lap");
  checkTrack(track, *path, source);
  return track;
}

TrackData loadTrack(const std::filesystem::path& file) {
  return parseTrack(readDataFile(file), file.string());
}

std::vector<GridSlot> gridSlots(const TrackData& track, const TrackPath& path) {
  std::vector<GridSlot> slots;
  for (int i = 0; i < track.grid.slots; ++i) {
    // Distances are negative, counted back from the line: with 8 and 6 m the slots are at -8, -14,
    // -20.
    const float along = -(track.grid.firstSlotBehindLine + track.grid.stagger * static_cast<float>(i));
    // Even slots go to the left and odd ones to the right; a negative laneOffset swaps the sides.
    const float side = (i % 2 == 0 ? -1.0f : 1.0f) * track.grid.laneOffset;
    GridSlot slot;
    // Each slot takes the direction at its own place, so a grid on a bend follows the road.
    slot.forward = path.tangentAt(along);
    slot.position = path.pointAt(along) + path.rightAt(along) * side;
    slots.push_back(slot);
  }
  return slots;
}

}  // namespace kit
