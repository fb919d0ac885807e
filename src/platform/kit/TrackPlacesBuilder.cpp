/*
 * Creates the scene objects for a track's places under the track's root and records their
 * transforms in the BuiltTrack. The layout functions work out where everything stands; the helpers
 * here turn a frame into a named child object, or make a plain holder that groups several. Objects
 * are created and numbered from 0 in the order of the track data. The root must already exist when
 * buildPlaces is called.
 */
#include <string>

#include "platform/engine/Engine.h"
#include "platform/kit/TrackBuildParts.h"
#include "platform/kit/TrackBuilder.h"
#include "platform/kit/TrackPlaceLayout.h"

namespace kit {
namespace {

// The callers store the address of the returned transform in BuiltTrack, so it must stay valid for
// as long as that is used.
engine::Transform& place(engine::Engine& engine, engine::Transform& parent, const std::string& name, const PlaceFrame& frame) {
  engine::Transform& object = engine.createObject(name, &parent).transform();
  object.setPositionAndRotation(frame.position, facing(frame.forward));
  return object;
}

engine::Transform& holder(engine::Engine& engine, engine::Transform& parent, const std::string& name) {
  return engine.createObject(name, &parent).transform();
}

// Under a holder, "<holder>/<group> i/<point> j" for each list of frames.
std::vector<std::vector<engine::Transform*>> placeGroups(engine::Engine& engine, engine::Transform& parent,
                                                         const char* holderName, const char* groupName,
                                                         const char* pointName,
                                                         const std::vector<std::vector<PlaceFrame>>& groups) {
  // The holder is made even when there are no groups, so a track without coins still has an empty
  // "CoinLines" object.
  engine::Transform& all = holder(engine, parent, holderName);
  std::vector<std::vector<engine::Transform*>> placed;
  for (std::size_t i = 0; i < groups.size(); ++i) {
    engine::Transform& group = holder(engine, all, std::string(groupName) + " " + std::to_string(i));
    // A group without frames gets its entry too, which keeps placed[i] in step with groups[i].
    placed.emplace_back();
    for (std::size_t j = 0; j < groups[i].size(); ++j) {
      placed.back().push_back(&place(engine, group, std::string(pointName) + " " + std::to_string(j), groups[i][j]));
    }
  }
  return placed;
}

}  // namespace

void buildPlaces(engine::Engine& engine, const TrackData& data, const TrackPath& path, BuiltTrack& built) {
  engine::Transform& root = built.root->transform();
  const TrackPlaces& places = data.places;
  built.checkpoint = &place(engine, root, "Checkpoint", roadFrame(path, checkpointDistance(data, path), 0.0f));
  // The distance before the line goes in as a negative one and relies on the path's distances
  // wrapping: -15 m on a 1000 m lap is 985 m.
  built.blockerBefore = &place(engine, root, "BlockerBefore", roadFrame(path, -places.blockers.before, 0.0f));
  built.blockerAfter = &place(engine, root, "BlockerAfter", roadFrame(path, places.blockers.after, 0.0f));

  engine::Transform& boxes = holder(engine, root, "PrizeBoxes");
  // The rows arrive as one flat list, so numbering runs on across them: two rows of three boxes
  // become PrizeBox 0 to 5.
  const std::vector<PlaceFrame> boxFrames = prizeBoxFrames(data, path);
  for (std::size_t i = 0; i < boxFrames.size(); ++i) {
    built.prizeBoxes.push_back(&place(engine, boxes, "PrizeBox " + std::to_string(i), boxFrames[i]));
  }

  std::vector<std::vector<PlaceFrame>> coins, traffic, walks;
  for (const RoadRun& line : places.coinLines) coins.push_back(runFrames(path, line));
  for (const TrafficLoopData& loop : places.trafficLoops) traffic.push_back(trafficLoopFrames(loop, path));
  for (const PedestrianPathData& walk : places.pedestrianPaths) walks.push_back(pedestrianPathFrames(walk, path));
  built.coinLines = placeGroups(engine, root, "CoinLines", "CoinLine", "Coin", coins);
  built.trafficLoops = placeGroups(engine, root, "TrafficLoops", "Loop", "Point", traffic);
  built.pedestrianPaths = placeGroups(engine, root, "PedestrianPaths", "Path", "Point", walks);

  engine::Transform& intro = holder(engine, root, "IntroPath");
  for (std::size_t j = 0; j < places.intro.size(); ++j) {
    const IntroFrame frame = introFrame(places.intro[j], path);
    engine::Transform& point = holder(engine, intro, "Point " + std::to_string(j));
    // The position comes before lookAt, since the direction to the target depends on where the
    // point stands. The target is a child of the point and is placed last, once its parent has
    // stopped moving and turning.
    point.setPosition(frame.position);
    point.lookAt(frame.target);
    holder(engine, point, "Target").setPosition(frame.target);
    built.introPath.push_back(&point);
  }
}

}  // namespace kit
