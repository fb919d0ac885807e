#pragma once
// The places a race scene hangs its behaviours on, as a track file gives them (the optional
// sections of TrackData.h). Distances run along the centre line from the start/finish line in
// driving order; lateral offsets are metres to the right of the centre line (negative: left).
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

namespace kit {

// Places every `spacing` metres over `length` metres from `at`, sliding sideways from `lateral`
// to `endLateral` (which defaults to `lateral`).
struct RoadRun {
  float at = 0.0f;
  float length = 0.0f;
  float spacing = 5.0f;
  float lateral = 0.0f;
  std::optional<float> endLateral;
};

// Boxes across the road at one distance, one per lateral offset.
struct PrizeBoxRow {
  float at = 0.0f;
  std::vector<float> across;
};

// A closed street of its own beside the circuit, built as road: the smooth loop through the way
// points, `width` metres wide.
struct SideStreet {
  std::vector<glm::vec3> wayPoints;
  float width = 8.0f;
};

// A closed loop for police cars and taxis, either on the circuit `lateral` metres off its centre
// line or round a side street, with a point every `spacing` metres.
struct TrafficLoopData {
  std::optional<float> lateral;
  std::optional<SideStreet> street;
  float spacing = 15.0f;
};

// Where walkers go: points on the ground in order (x, z), or a run along the road (a pavement).
struct PedestrianPathData {
  std::vector<glm::vec3> points;
  std::optional<RoadRun> along;
};

// A lifting span `length` metres long from `at`, over a channel of water that reaches
// `channelReach` metres out on both sides of the road.
struct BridgeData {
  float at = 0.0f;
  float length = 0.0f;
  float channelReach = 120.0f;
};

// A way point of the intro's fly-by: `height` metres above the road at `at` / `lateral`, looking
// at the centre line at `lookAt`.
struct IntroPoint {
  float at = 0.0f;
  float lateral = 0.0f;
  float height = 30.0f;
  float lookAt = 0.0f;
};

struct Blockers {
  float before = 15.0f;  // metres before the line
  float after = 10.0f;   // metres after it
};

struct TrackPlaces {
  std::optional<float> checkpoint;  // none: half the lap
  Blockers blockers;
  std::vector<PrizeBoxRow> prizeBoxes;
  std::vector<RoadRun> coinLines;
  std::vector<TrafficLoopData> trafficLoops;
  std::vector<PedestrianPathData> pedestrianPaths;
  std::optional<BridgeData> bridge;
  std::vector<IntroPoint> intro;
};

}  // namespace kit
