/*
 * Tests a parsed track against its finished centre line and reports a broken rule through
 * failData, under the path of the entry at fault. The test for a road running into itself holds
 * for every track; the others are for city tracks, and run() leaves before them when there is no
 * city. Most rules compare a distance along the lap or a sideways offset from the centre line,
 * using the shared helpers inLap and onRoad. Nothing is changed: the track either passes as it is
 * or is refused.
 */
#include "platform/kit/TrackChecks.h"

#include <cmath>
#include <string>

#include <glm/geometric.hpp>

#include "platform/kit/FieldReader.h"
#include "platform/kit/PropLayout.h"
#include "platform/kit/TrackData.h"
#include "platform/kit/TrackPlaceLayout.h"

namespace kit {
namespace {

constexpr float kPlaceMargin = 0.5f;     // prize boxes and coins keep this far inside the road's edge
constexpr float kTrafficMargin = 1.5f;   // a traffic car's half width off the walls
constexpr float kBridgeLineGap = 10.0f;  // metres a bridge keeps from the line, the blockers and the grid
constexpr int kMinCityGridSlots = 4;
// A city lap at race pace takes roughly 40 to 90 s: shorter than this is over too soon, longer
// drags.
constexpr float kShortestCityLap = 600.0f, kLongestCityLap = 2600.0f;

std::string entry(const std::string& source, const char* section, std::size_t index) {
  return source + "." + section + "/" + std::to_string(index);
}

// Holds references only, so track, path and source must outlive it; checkTrack uses it up within
// one expression.
class Checks {
 public:
  Checks(const TrackData& track, const TrackPath& path, const std::string& source)
      : track_(track), path_(path), source_(source), half_(0.5f * track.roadWidth) {}

  void run() {
    clearOfItself();
    if (track_.city == CityStyle::None) return;
    if (track_.grid.slots < kMinCityGridSlots) {
      failData(source_ + ".grid.slots", "a city track needs at least four grid slots, one for each player");
    }
    if (path_.length() < kShortestCityLap || path_.length() > kLongestCityLap) {
      failData(source_ + ".wayPoints", "a city lap runs " + std::to_string(static_cast<int>(kShortestCityLap)) + " to " +
                                           std::to_string(static_cast<int>(kLongestCityLap)) + " m, not " +
                                           std::to_string(static_cast<int>(path_.length())) + " m");
    }
    lineAndCheckpoint();
    prizeBoxes();
    coinLines();
    trafficLoops();
    pedestrianPaths();
    bridge();
    intro();
    scenery();
  }

 private:
  // The range is half open: 0 is the line itself, and the full lap length is refused because it
  // would be the line again.
  void inLap(float distance, const std::string& path) const {
    if (distance < 0.0f || distance >= path_.length()) {
      failData(path, "lies beyond the lap of " + std::to_string(static_cast<int>(path_.length())) + " m");
    }
  }

  // On a 10 m road with a margin of 0.5, offsets up to 4.5 m on either side pass, the limit
  // included.
  void onRoad(float lateral, float margin, const std::string& path, const char* what) const {
    if (std::fabs(lateral) > half_ - margin) failData(path, std::string(what) + " off the road");
  }

  // Two stretches of the centre line that lie far apart along the lap must not come closer than
  // the road and its walls on both sides.
  void clearOfItself() const {
    const float needed = 2.0f * track_.barrierOffset();
    const auto& points = path_.points();
    const int n = path_.segmentCount();
    for (int i = 0; i < n; ++i) {
      for (int j = i + 1; j < n; ++j) {
        // Points close along the lap are naturally close in space and must be skipped. With a
        // barrier offset of 7 m, needed is 14 m, and pairs less than 28 m apart along the lap are
        // not compared.
        if (std::fabs(path_.delta(path_.distanceOf(i), path_.distanceOf(j))) < 2.0f * needed) continue;
        if (glm::distance(points[static_cast<std::size_t>(i)], points[static_cast<std::size_t>(j)]) < needed) {
          const glm::vec3 p = points[static_cast<std::size_t>(i)];
          failData(source_ + ".wayPoints", "the road runs into itself near [" + std::to_string(static_cast<int>(p.x)) +
                                               ", " + std::to_string(static_cast<int>(p.z)) + "]");
        }
      }
    }
  }

  // The line is at distance 0, so the blockers before it stand at the lap length minus their
  // distance. On a 1000 m lap with before 30 and after 20, the checkpoint must lie strictly
  // between 20 and 970 m.
  void lineAndCheckpoint() const {
    const Blockers& blockers = track_.places.blockers;
    const float quarter = 0.25f * path_.length();
    // Runs before the checkpoint test, and leaves at least the middle half of the lap between the
    // blockers.
    if (blockers.before >= quarter || blockers.after >= quarter) failData(source_ + ".blockers", "stand more than a quarter lap from the line");
    const float checkpoint = checkpointDistance(track_, path_);
    inLap(checkpoint, source_ + ".checkpoint");
    if (checkpoint <= blockers.after || checkpoint >= path_.length() - blockers.before) {
      failData(source_ + ".checkpoint", "must lie between the blockers, away from the line");
    }
  }

  void prizeBoxes() const {
    for (std::size_t i = 0; i < track_.places.prizeBoxes.size(); ++i) {
      const PrizeBoxRow& row = track_.places.prizeBoxes[i];
      inLap(row.at, entry(source_, "prizeBoxes", i) + ".at");
      for (std::size_t j = 0; j < row.across.size(); ++j) {
        onRoad(row.across[j], kPlaceMargin, entry(source_, "prizeBoxes", i) + ".across/" + std::to_string(j), "stands");
      }
    }
  }

  void coinLines() const {
    for (std::size_t i = 0; i < track_.places.coinLines.size(); ++i) {
      const RoadRun& line = track_.places.coinLines[i];
      const std::string path = entry(source_, "coinLines", i);
      inLap(line.at, path + ".at");
      // Only the start has to lie within the lap; a line starting near its end may run on past the
      // start line, as long as it does not cover a whole lap.
      if (line.length >= path_.length()) failData(path + ".length", "is longer than the lap");
      onRoad(line.lateral, kPlaceMargin, path + ".lateral", "runs");
      // Without endLateral the line keeps its first offset, and this repeats the test above.
      onRoad(line.endLateral.value_or(line.lateral), kPlaceMargin, path + ".endLateral", "runs");
    }
  }

  void trafficLoops() const {
    for (std::size_t i = 0; i < track_.places.trafficLoops.size(); ++i) {
      const TrafficLoopData& loop = track_.places.trafficLoops[i];
      const std::string path = entry(source_, "trafficLoops", i);
      if (loop.lateral) onRoad(*loop.lateral, kTrafficMargin, path + ".lateral", "runs");
      // A loop without its own street has nothing more to test.
      if (!loop.street) continue;
      // An optional, because the path is made inside the try block but needed after it. An error
      // from building it is reported again under the street's way points, so that it names the
      // entry to correct.
      std::optional<TrackPath> street;
      try {
        street.emplace(sideStreetPath(*loop.street));
      } catch (const DataError& error) {
        failData(path + ".street.wayPoints", error.what());
      }
      // The circuit's barrier offset plus half the street: with 7 m and a street 6 m wide, the
      // street's centre must stay 10 m from the circuit's. Only the street's path points are
      // measured, not the stretches between them.
      const float clearance = track_.barrierOffset() + 0.5f * loop.street->width;
      for (const glm::vec3& p : street->points()) {
        if (std::fabs(path_.project(p).lateral) < clearance) failData(path + ".street", "runs into the circuit");
      }
    }
  }

  void pedestrianPaths() const {
    for (std::size_t i = 0; i < track_.places.pedestrianPaths.size(); ++i) {
      const PedestrianPathData& walk = track_.places.pedestrianPaths[i];
      const std::string path = entry(source_, "pedestrianPaths", i);
      if (walk.along) inLap(walk.along->at, path + ".at");
      const std::vector<PlaceFrame> frames = pedestrianPathFrames(walk, path_);
      for (std::size_t j = 0; j < frames.size(); ++j) {
        // The road's edge itself counts as road here, so a point exactly half a width out is
        // refused.
        if (std::fabs(path_.project(frames[j].position).lateral) <= half_) {
          // A walk laid along the track has a single offset to blame; one given as points names
          // the point that failed.
          failData(walk.along ? path + ".lateral" : path + ".points/" + std::to_string(j), "stands on the road");
        }
      }
    }
  }

  void bridge() const {
    if (!track_.places.bridge) return;
    const BridgeData& bridge = *track_.places.bridge;
    const std::string path = source_ + ".bridge";
    const float earliest = track_.places.blockers.after + kBridgeLineGap;
    // Grid and rear blockers both reach back from the line, so the longer of them counts. With a
    // lap of 1000 m, blockers 30 before and 20 after, and a 60 m grid, the bridge must lie between
    // 30 and 930 m. It therefore cannot cross the line, where distances start again.
    const float latest = path_.length() - std::max(track_.places.blockers.before, track_.gridLength()) - kBridgeLineGap;
    if (bridge.at < earliest || bridge.at + bridge.length > latest) {
      failData(path, "must lie between " + std::to_string(static_cast<int>(earliest)) + " and " +
                         std::to_string(static_cast<int>(latest)) + " m, clear of the line, the blockers and the grid");
    }
    const BridgeSpan span = bridgeSpan(bridge, path_);
    const GroundBox channel = bridgeChannel(bridge, path_);
    const float clearance = track_.barrierOffset();
    for (int i = 0; i < path_.segmentCount(); ++i) {
      // The approaches run up to the channel; only the road far from the span must keep clear.
      if (std::fabs(path_.delta(span.middle(), path_.distanceOf(i))) < 0.5f * span.length() + 2.0f * clearance) continue;
      if (channel.distanceTo(path_.points()[static_cast<std::size_t>(i)]) < clearance) {
        failData(path + ".channelReach", "the channel crosses the circuit elsewhere too");
      }
    }
  }

  void intro() const {
    for (std::size_t i = 0; i < track_.places.intro.size(); ++i) {
      inLap(track_.places.intro[i].at, entry(source_, "intro", i) + ".at");
      inLap(track_.places.intro[i].lookAt, entry(source_, "intro", i) + ".lookAt");
    }
  }

  void scenery() const {
    // Made once and asked for every prop. A prop is tested by the footprint it has after placing,
    // not by its bare position.
    const PropGround ground(track_, path_);
    for (std::size_t i = 0; i < track_.scenery.props.size(); ++i) {
      if (!ground.clearOfRoads(placeProp(track_.scenery.props[i], path_).footprint())) {
        failData(source_ + ".scenery.props/" + std::to_string(i), "stands on the circuit or a side street");
      }
    }
    // Rows are tested only for where they begin; the road clearance test above covers single
    // props.
    for (std::size_t i = 0; i < track_.scenery.rows.size(); ++i) {
      inLap(track_.scenery.rows[i].at, source_ + ".scenery.rows/" + std::to_string(i) + ".at");
    }
  }

  const TrackData& track_;
  const TrackPath& path_;
  const std::string& source_;
  float half_;
};

}  // namespace

// Expects path to be the centre line of this same track, since distances in the data are measured
// against its length.
void checkTrack(const TrackData& track, const TrackPath& path, const std::string& source) {
  Checks(track, path, source).run();
}

}  // namespace kit
