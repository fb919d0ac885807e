/*
 * Reads the sections of a track file that say where its places lie and fills TrackPlaces with
 * them. readPlaces hands each section to a reader of the matching type, and listOf runs an entry
 * reader over a list, adding the index to the path. The readers of objects wrap the JSON in a
 * FieldReader, read the fields, call finish and check the ranges, reporting a bad value through
 * failData under the entry's path. The checks look at one section or entry by itself; whether a
 * place suits the circuit cannot be judged here, as no centre line is at hand.
 */
#include "platform/kit/TrackJson.h"
#include "platform/kit/TrackPlaces.h"

namespace kit {
namespace {

// Gives readNumber, which returns its value, the signature with an output parameter that listOf
// expects of an entry reader.
void readNumberField(const nlohmann::json& json, const std::string& path, float& value) { value = readNumber(json, path); }

void readOptionalNumber(const nlohmann::json& json, const std::string& path, std::optional<float>& value) {
  // Assigning makes the optional hold a value, so a 0 in the file counts as given: a lateral of 0
  // is the centre line, not a missing field.
  value = readNumber(json, path);
}

// Leaves finish to the caller, because a run is read both as an entry of its own and as one form
// of a pedestrian path.
void readRunFields(FieldReader& r, RoadRun& run) {
  r.read("at", run.at);
  r.read("length", run.length);
  r.read("spacing", run.spacing);
  r.read("lateral", run.lateral);
  r.read("endLateral", run.endLateral, readOptionalNumber);
  // A length of 0 is allowed and yields a single place. The lower limit on spacing also keeps
  // runFrames from dividing by zero.
  if (run.length < 0.0f) failData(r.fieldPath("length"), "must not be negative");
  if (run.spacing < 1.0f) failData(r.fieldPath("spacing"), "must be at least 1 m");
}

void readRun(const nlohmann::json& json, const std::string& path, RoadRun& run) {
  FieldReader r(json, path);
  readRunFields(r, run);
  r.finish();
}

void readPrizeBoxRow(const nlohmann::json& json, const std::string& path, PrizeBoxRow& row) {
  FieldReader r(json, path);
  r.read("at", row.at);
  r.read("across", row.across, listOf<float, readNumberField>);
  r.finish();
  if (row.across.empty()) failData(r.fieldPath("across"), "a row needs at least one box");
}

void readStreet(const nlohmann::json& json, const std::string& path, std::optional<SideStreet>& street) {
  FieldReader r(json, path);
  // The optional must hold a street before its fields can be read into it.
  street.emplace();
  r.read("wayPoints", street->wayPoints, readGroundPoints);
  r.read("width", street->width);
  r.finish();
  if (street->wayPoints.size() < 4) failData(r.fieldPath("wayPoints"), "a street loop needs at least four way points");
  if (street->width < 4.0f) failData(r.fieldPath("width"), "a street narrower than 4 m cannot be driven");
}

void readTrafficLoop(const nlohmann::json& json, const std::string& path, TrafficLoopData& loop) {
  FieldReader r(json, path);
  r.read("lateral", loop.lateral, readOptionalNumber);
  r.read("street", loop.street, readStreet);
  r.read("spacing", loop.spacing);
  r.finish();
  // The two are equal when both or neither are given, so this demands exactly one.
  // trafficLoopFrames prefers the street, and a lateral beside it would have no effect.
  if (loop.lateral.has_value() == loop.street.has_value()) failData(path, "give either \"lateral\" or \"street\"");
  if (loop.spacing < 4.0f) failData(r.fieldPath("spacing"), "must be at least 4 m");
}

void readPedestrianPath(const nlohmann::json& json, const std::string& path, PedestrianPathData& walk) {
  FieldReader r(json, path);
  // The presence of "points" decides the form; without it the entry is read as a run along the
  // road.
  if (json.is_object() && json.contains("points")) {
    r.read("points", walk.points, readGroundPoints);
    if (walk.points.size() < 2) failData(r.fieldPath("points"), "a path needs at least two points");
  } else {
    readRunFields(r, walk.along.emplace());
    // One whole spacing is the least that gives two places: 10 m at 10 m yields two, 9 m at 10 m
    // just one, which leaves a walker nowhere to go.
    if (walk.along->length < walk.along->spacing) failData(r.fieldPath("length"), "a path needs at least two points");
  }
  r.finish();
}

void readBridge(const nlohmann::json& json, const std::string& path, std::optional<BridgeData>& bridge) {
  FieldReader r(json, path);
  bridge.emplace();
  r.read("at", bridge->at);
  r.read("length", bridge->length);
  r.read("channelReach", bridge->channelReach);
  r.finish();
  // The channel leaves 3 m of land under each end of the span, so a 12 m bridge has at most 6 m of
  // water.
  if (bridge->length < 12.0f) failData(r.fieldPath("length"), "a bridge needs at least 12 m");
  if (bridge->channelReach < 0.0f) failData(r.fieldPath("channelReach"), "must not be negative");
}

void readIntroPoint(const nlohmann::json& json, const std::string& path, IntroPoint& point) {
  FieldReader r(json, path);
  r.read("at", point.at);
  r.read("lateral", point.lateral);
  r.read("height", point.height);
  r.read("lookAt", point.lookAt);
  r.finish();
  if (point.height < 3.0f) failData(r.fieldPath("height"), "the fly-by keeps at least 3 m above the road");
}

void readIntro(const nlohmann::json& json, const std::string& path, std::vector<IntroPoint>& intro) {
  listOf<IntroPoint, readIntroPoint>(json, path, intro);
  // Checked after listOf has sized the list, so an empty list is refused as well as a single
  // point.
  if (intro.size() < 2) failData(path, "a fly-by needs at least two way points");
}

void readBlockers(const nlohmann::json& json, const std::string& path, Blockers& blockers) {
  FieldReader r(json, path);
  r.read("before", blockers.before);
  r.read("after", blockers.after);
  r.finish();
  // Both are plain distances. buildPlaces negates "before" itself, so a negative value here would
  // put that blocker on the wrong side of the line.
  if (blockers.before <= 0.0f || blockers.after <= 0.0f) failData(path, "blockers stand some metres from the line");
}

}  // namespace

void readGroundPoints(const nlohmann::json& json, const std::string& path, std::vector<glm::vec3>& points) {
  if (!json.is_array()) failData(path, "expected a list of [x, z] points");
  // The points replace whatever the list held.
  points.clear();
  for (std::size_t i = 0; i < json.size(); ++i) {
    const std::string pointPath = path + "/" + std::to_string(i);
    if (!json[i].is_array() || json[i].size() != 2) failData(pointPath, "expected [x, z]");
    // The second number becomes z: [3, 7] is read as (3, 0, 7). Each coordinate has its own path,
    // so a bad z in the third point is reported under "/2/1".
    points.push_back({readNumber(json[i][0], pointPath + "/0"), 0.0f, readNumber(json[i][1], pointPath + "/1")});
  }
}

// The track object belongs to the caller and has other fields besides these, so finish is not
// called here.
void readPlaces(FieldReader& track, TrackPlaces& places) {
  track.read("checkpoint", places.checkpoint, readOptionalNumber);
  track.read("blockers", places.blockers, readBlockers);
  track.read("prizeBoxes", places.prizeBoxes, listOf<PrizeBoxRow, readPrizeBoxRow>);
  track.read("coinLines", places.coinLines, listOf<RoadRun, readRun>);
  track.read("trafficLoops", places.trafficLoops, listOf<TrafficLoopData, readTrafficLoop>);
  track.read("pedestrianPaths", places.pedestrianPaths, listOf<PedestrianPathData, readPedestrianPath>);
  track.read("bridge", places.bridge, readBridge);
  track.read("intro", places.intro, readIntro);
}

}  // namespace kit
