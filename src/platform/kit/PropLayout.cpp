/*
 * Turns a track's scenery into placed props: single props first, then rows that fill the free
 * places along the road. A row place is dropped when its footprint comes too near a road, overlaps
 * the bridge's channel or overlaps a blocking prop placed earlier. Order therefore matters, and
 * the random draws are tied to track name and row index to keep layouts repeatable.
 */
#include "platform/kit/PropLayout.h"

#include <cmath>
#include <string>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "platform/kit/Scatter.h"
#include "platform/kit/TrackData.h"
#include "platform/kit/TrackPlaceLayout.h"

namespace kit {
namespace {

constexpr float kSideStreetMargin = 0.5f;

glm::vec3 turned(glm::vec3 forward, float degrees) {
  // Yaw is measured from +z towards +x, so 90 degrees turns +z into +x; any vertical part of
  // forward is dropped.
  const float yaw = std::atan2(forward.x, forward.z) + glm::radians(degrees);
  return {std::sin(yaw), 0.0f, std::cos(yaw)};
}

glm::vec3 sizeOf(PropKind kind, const std::optional<glm::vec3>& size) { return size.value_or(propKindInfo(kind).size); }

struct Layout {
  const TrackData& data;
  const TrackPath& path;
  PropGround ground;
  std::vector<PlacedProp> placed;
  std::vector<GroundBox> blocking;

  bool isFree(const GroundBox& box) const {
    if (!ground.clearOfRoads(box) || !ground.clearOfChannel(box)) return false;
    for (const GroundBox& taken : blocking) {
      if (taken.overlaps(box)) return false;
    }
    return true;
  }

  void add(const PlacedProp& prop) {
    placed.push_back(prop);
    // Only kinds that block rows are remembered here; others are placed but never hold back a
    // later row place.
    if (propKindInfo(prop.kind).blocksRows) blocking.push_back(prop.footprint());
  }

  void addRow(const PropRow& row, std::size_t index) {
    // Each row has its own sequence, so editing one row does not change another's draws, though
    // inserting a row shifts the index of those after it.
    Scatter scatter(data.name + "/rows/" + std::to_string(index));
    const glm::vec3 low = sizeOf(row.kind, row.size), high = row.sizeTo.value_or(low);
    const bool right = row.sides != RoadSides::Left, left = row.sides != RoadSides::Right;
    // The small tolerance keeps the last place when repeated float additions overshoot the row's
    // end slightly.
    for (float along = row.at; along <= row.at + row.length + 1e-3f; along += row.spacing) {
      for (const float side : {1.0f, -1.0f}) {
        if ((side > 0.0f && !right) || (side < 0.0f && !left)) continue;
        // Every place draws the same numbers, so that leaving one out does not reshuffle the rest.
        const bool wanted = scatter.next() < row.chance;
        // Braces evaluate the three draws left to right, which keeps the sequence fixed;
        // constructor parentheses would not promise that order.
        const glm::vec3 size{scatter.between(low.x, high.x), scatter.between(low.y, high.y), scatter.between(low.z, high.z)};
        // Half the depth is added so that the offset reaches the prop's near side, not its centre:
        // offset 6, jitter 2, a draw of 0.5 and depth 4 give 9.
        const float out = row.offset + row.jitter * scatter.next() + 0.5f * size.z;
        const glm::vec3 outwards = path.rightAt(along) * side;
        const PlacedProp prop{row.kind, path.pointAt(along) + outwards * out, -outwards, size};
        if (wanted && isFree(prop.footprint())) add(prop);
      }
    }
  }
};

}  // namespace

PlacedProp placeProp(const Prop& prop, const TrackPath& path) {
  PlacedProp placed;
  placed.kind = prop.kind;
  placed.size = sizeOf(prop.kind, prop.size);
  if (prop.position) {
    placed.position = *prop.position;
    placed.forward = turned({0.0f, 0.0f, 1.0f}, prop.rotation);
  } else {
    const PlaceFrame frame = roadFrame(path, prop.at, prop.lateral);
    placed.position = frame.position;
    // A prop right of the road (lateral zero or more) looks left and one on the left looks right,
    // so both face the road before their own rotation is added.
    placed.forward = turned(path.rightAt(prop.at) * (prop.lateral >= 0.0f ? -1.0f : 1.0f), prop.rotation);
  }
  return placed;
}

PropGround::PropGround(const TrackData& data, const TrackPath& path) : circuitClearance_(data.barrierOffset()) {
  roads_.push_back({path.points(), circuitClearance_});
  for (const TrafficLoopData& loop : data.places.trafficLoops) {
    if (loop.street) roads_.push_back({sideStreetPath(*loop.street).points(), 0.5f * loop.street->width + kSideStreetMargin});
  }
  if (data.places.bridge) channels_.push_back(bridgeChannel(*data.places.bridge, path));
}

bool PropGround::clearOfRoads(const GroundBox& box) const {
  // The half diagonal is the circle round the box, so the cheap test can skip a point but never
  // one that is within clearance.
  const float radius = glm::length(box.half);
  for (const Road& road : roads_) {
    for (const glm::vec3& p : road.points) {
      // Most points lie far off; the box's own test is only needed near it.
      if (glm::distance(glm::vec2(p.x, p.z), box.centre) - radius >= road.clearance) continue;
      if (box.distanceTo(p) < road.clearance) return false;
    }
  }
  return true;
}

bool PropGround::clearOfChannel(const GroundBox& box) const {
  for (const GroundBox& channel : channels_) {
    if (channel.overlaps(box)) return false;
  }
  return true;
}

std::vector<PlacedProp> layOutProps(const TrackData& data, const TrackPath& path) {
  Layout layout{data, path, PropGround(data, path), {}, {}};
  // Single props are added without a free-place test; they go first so that rows make way for
  // them.
  for (const Prop& prop : data.scenery.props) layout.add(placeProp(prop, path));
  for (std::size_t i = 0; i < data.scenery.rows.size(); ++i) layout.addRow(data.scenery.rows[i], i);
  return layout.placed;
}

}  // namespace kit
