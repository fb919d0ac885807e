/*
 * Turns the distances and lateral offsets of a track's places into positions and headings in the
 * world. Runs, loops and rows work out a distance and an offset for each place and leave the rest
 * to roadFrame, which asks the path for the point, its right-hand side and its tangent. Lists of
 * points take their headings from one point to the next instead. The bridge functions count in
 * whole path segments, so a span begins and ends at path points, and the channel is measured from
 * that span and not from the data's own figures.
 */
#include "platform/kit/TrackPlaceLayout.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "platform/kit/TrackData.h"

namespace kit {
namespace {

constexpr float kSideStreetSpacing = 2.0f;
constexpr float kBridgeAbutment = 3.0f;  // metres of each end of the span that rest on land

// The height is dropped before measuring, so a heading stays horizontal. Points within 0.1 mm of
// each other have no usable direction and get the fallback, which avoids dividing by almost zero.
glm::vec3 towards(glm::vec3 from, glm::vec3 to, glm::vec3 otherwise) {
  glm::vec3 d = to - from;
  d.y = 0.0f;
  const float length = glm::length(d);
  return length > 1e-4f ? d / length : otherwise;
}

// `count` frames evenly round a loop, `lateral` metres right of it.
std::vector<PlaceFrame> roundLoop(const TrackPath& loop, float lateral, float spacing) {
  // Rounds to a whole number of equal gaps so that the loop closes evenly: 100 m at 15 m gives 7
  // frames about 14.3 m apart. A short loop still gets four.
  const int count = std::max(4, static_cast<int>(std::lround(loop.length() / spacing)));
  std::vector<PlaceFrame> frames;
  for (int i = 0; i < count; ++i) frames.push_back(roadFrame(loop, loop.length() * static_cast<float>(i) / static_cast<float>(count), lateral));
  return frames;
}

}  // namespace

PlaceFrame roadFrame(const TrackPath& path, float at, float lateral) {
  return {path.pointAt(at) + path.rightAt(at) * lateral, path.tangentAt(at)};
}

std::vector<PlaceFrame> runFrames(const TrackPath& path, const RoadRun& run) {
  // Both ends count, so 40 m at 5 m is 8 steps and 9 frames; 42 m gives the same 9, as the
  // remainder is dropped. The small addition saves the last step when the division lands just
  // under a whole number.
  const int steps = static_cast<int>(std::floor(run.length / run.spacing + 1e-4f));
  const float endLateral = run.endLateral.value_or(run.lateral);
  std::vector<PlaceFrame> frames;
  for (int k = 0; k <= steps; ++k) {
    // A run with a single place has no steps to divide by and stays at its starting offset.
    const float share = steps == 0 ? 0.0f : static_cast<float>(k) / static_cast<float>(steps);
    frames.push_back(roadFrame(path, run.at + run.spacing * static_cast<float>(k), run.lateral + (endLateral - run.lateral) * share));
  }
  return frames;
}

std::vector<PlaceFrame> pointFrames(const std::vector<glm::vec3>& points, bool closed) {
  std::vector<PlaceFrame> frames;
  glm::vec3 forward{0.0f, 0.0f, 1.0f};
  for (std::size_t i = 0; i < points.size(); ++i) {
    const bool last = i + 1 == points.size();
    // The heading carries over from the point before when there is no next point, or when the next
    // one coincides with this one.
    if (!last || closed) forward = towards(points[i], points[last ? 0 : i + 1], forward);
    frames.push_back({{points[i].x, 0.0f, points[i].z}, forward});
  }
  return frames;
}

float checkpointDistance(const TrackData& data, const TrackPath& path) {
  return data.places.checkpoint.value_or(0.5f * path.length());
}

std::vector<PlaceFrame> prizeBoxFrames(const TrackData& data, const TrackPath& path) {
  std::vector<PlaceFrame> frames;
  for (const PrizeBoxRow& row : data.places.prizeBoxes) {
    for (const float lateral : row.across) frames.push_back(roadFrame(path, row.at, lateral));
  }
  return frames;
}

TrackPath sideStreetPath(const SideStreet& street) {
  return TrackPath(smoothClosedLoop(street.wayPoints, kSideStreetSpacing));
}

std::vector<PlaceFrame> trafficLoopFrames(const TrafficLoopData& loop, const TrackPath& path) {
  // A side street is followed along its own centre line; the lateral offset applies to loops on
  // the circuit.
  if (loop.street) return roundLoop(sideStreetPath(*loop.street), 0.0f, loop.spacing);
  return roundLoop(path, loop.lateral.value_or(0.0f), loop.spacing);
}

std::vector<PlaceFrame> pedestrianPathFrames(const PedestrianPathData& walk, const TrackPath& path) {
  if (!walk.along) return pointFrames(walk.points, false);
  // Walkers on a pavement face the next point too, which on a bend is not quite the road's way.
  std::vector<glm::vec3> points;
  for (const PlaceFrame& frame : runFrames(path, *walk.along)) points.push_back(frame.position);
  return pointFrames(points, false);
}

IntroFrame introFrame(const IntroPoint& point, const TrackPath& path) {
  // The target stays on the ground at the centre line; the height lifts the viewpoint alone.
  return {roadFrame(path, point.at, point.lateral).position + glm::vec3(0.0f, point.height, 0.0f), path.pointAt(point.lookAt)};
}

BridgeSpan bridgeSpan(const BridgeData& bridge, const TrackPath& path) {
  BridgeSpan span;
  const int n = path.segmentCount();
  // The span shrinks inwards to path points: with points every 2 m, a bridge at 301 m of length 36
  // m runs from 302 to 336 m, 17 segments. Both searches stop at the last point, so a span does
  // not wrap over the line.
  span.first = 0;
  while (span.first < n - 1 && path.distanceOf(span.first) < bridge.at) ++span.first;
  int last = span.first;
  while (last < n - 1 && path.distanceOf(last + 1) <= bridge.at + bridge.length) ++last;
  span.count = last - span.first;
  span.from = path.distanceOf(span.first);
  span.to = path.distanceOf(last);
  return span;
}

std::optional<BridgeSpan> bridgeSpanOf(const TrackData& data, const TrackPath& path) {
  if (data.city == CityStyle::None || !data.places.bridge) return std::nullopt;
  return bridgeSpan(*data.places.bridge, path);
}

std::vector<std::pair<int, int>> runsOffSpan(int first, int count, const std::optional<BridgeSpan>& span) {
  std::vector<std::pair<int, int>> runs;
  int start = first;
  for (int segment = first; segment < first + count; ++segment) {
    // A covered segment ends the run before it and moves the start past itself. Segments 0 to 9
    // with 3 to 5 covered give (0, 3) and (6, 4).
    if (!span || !span->covers(segment)) continue;
    if (segment > start) runs.emplace_back(start, segment - start);
    start = segment + 1;
  }
  if (first + count > start) runs.emplace_back(start, first + count - start);
  return runs;
}

GroundBox bridgeChannel(const BridgeData& bridge, const TrackPath& path) {
  const BridgeSpan span = bridgeSpan(bridge, path);
  const PlaceFrame middle = roadFrame(path, span.middle(), 0.0f);
  // The reach counts on both sides of the road. A 36 m span keeps 3 m of land under each end and
  // has 30 m of water; the lower limit keeps the box at least 1 m long on very short spans.
  return GroundBox::facing(middle.position, middle.forward,
                           {2.0f * bridge.channelReach, std::max(span.length() - 2.0f * kBridgeAbutment, 1.0f)});
}

}  // namespace kit
