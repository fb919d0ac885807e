#pragma once
// Where a track's places (TrackPlaces.h) stand in the world: on the ground (y = 0), each facing
// the way a car or a walker goes there. The track builder makes its scene objects from these; the
// data checks measure them.
#include <optional>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/kit/GroundBox.h"
#include "platform/kit/TrackPath.h"
#include "platform/kit/TrackPlaces.h"

namespace kit {

struct TrackData;

struct PlaceFrame {
  glm::vec3 position{0.0f};
  glm::vec3 forward{0.0f, 0.0f, 1.0f};  // unit, horizontal
};

// On the road `at` metres from the line, `lateral` metres right of the centre line.
PlaceFrame roadFrame(const TrackPath& path, float at, float lateral);
std::vector<PlaceFrame> runFrames(const TrackPath& path, const RoadRun& run);
// Through the points in order, each facing the next; the last faces the first when closed, else
// the way the one before it faces.
std::vector<PlaceFrame> pointFrames(const std::vector<glm::vec3>& points, bool closed);

float checkpointDistance(const TrackData& data, const TrackPath& path);
std::vector<PlaceFrame> prizeBoxFrames(const TrackData& data, const TrackPath& path);
// A loop's points in driving order; the last leads back to the first.
std::vector<PlaceFrame> trafficLoopFrames(const TrafficLoopData& loop, const TrackPath& path);
TrackPath sideStreetPath(const SideStreet& street);
std::vector<PlaceFrame> pedestrianPathFrames(const PedestrianPathData& walk, const TrackPath& path);

struct IntroFrame {
  glm::vec3 position{0.0f};
  glm::vec3 target{0.0f};
};
IntroFrame introFrame(const IntroPoint& point, const TrackPath& path);

// The path segments a bridge's deck covers: `count` segments from point `first`, from `from` to
// `to` metres along the road.
struct BridgeSpan {
  int first = 0;
  int count = 0;
  float from = 0.0f;
  float to = 0.0f;
  float length() const noexcept { return to - from; }
  float middle() const noexcept { return 0.5f * (from + to); }
  bool covers(int segment) const noexcept { return segment >= first && segment < first + count; }
};
BridgeSpan bridgeSpan(const BridgeData& bridge, const TrackPath& path);
// The span of a city track's bridge; none on a track without one (and on the kit's own tracks).
std::optional<BridgeSpan> bridgeSpanOf(const TrackData& data, const TrackPath& path);
// The runs (first segment, count) of `count` segments from `first` that lie off the span: the
// deck carries the road there, so the ground-fixed road, walls and paint leave it out.
std::vector<std::pair<int, int>> runsOffSpan(int first, int count, const std::optional<BridgeSpan>& span);
// The water under a bridge: as wide as the span, reaching `channelReach` out on both sides.
GroundBox bridgeChannel(const BridgeData& bridge, const TrackPath& path);

}  // namespace kit
