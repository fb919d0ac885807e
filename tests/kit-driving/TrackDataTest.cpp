/*
 * Checks the track loader and the centre line it yields. Shipped tracks must load and give a
 * usable starting grid, while broken texts must be refused with a DataError whose message names
 * the entry at fault. The refusal tests are tables of a text and a piece of the expected message,
 * so a new rule needs one more row. The last test measures a small square loop, covering
 * projection, wrapping, signed distance and the direction of bends.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <glm/geometric.hpp>

#include "platform/kit/DataError.h"
#include "platform/kit/TrackData.h"

namespace {

// A square of 100 m sides, whose straight outline is 400 m long; the length limits in the
// TrackPath test follow from that.
const std::string kSquare = R"({
  "name": "Square", "roadWidth": 12,
  "wayPoints": [[0, 0], [100, 0], [100, 100], [0, 100]],
  "grid": { "slots": 4, "firstSlotBehindLine": 4, "stagger": 4, "laneOffset": 2 } })";

TEST(TrackData, EveryShippedTrackLoads) {
  for (const char* name : {"harbour-loop", "quarry-esses"}) {
    const kit::TrackData track = kit::loadTrack(std::string(RACING_SOURCE_DIR "/assets/tracks/") + name + ".json");
    const kit::TrackPath path = track.path();
    EXPECT_GE(track.grid.slots, 9) << name;
    EXPECT_GT(path.length(), 500.0f) << name;
    // Every grid slot stands on the road, behind the line, facing along it.
    for (const kit::GridSlot& slot : kit::gridSlots(track, path)) {
      const auto at = path.project(slot.position);
      EXPECT_LT(std::fabs(at.lateral), track.roadWidth * 0.5f - 1.0f) << name;
      // The distance is signed: a slot 4 m short of the line has a distance near the lap's end,
      // yet reads as -4 here.
      EXPECT_LT(path.delta(0.0f, at.distance), 0.0f) << name;
      // For unit vectors this allows about 8 degrees between the car and the road.
      EXPECT_GT(glm::dot(slot.forward, path.tangentAt(at.distance)), 0.99f) << name;
    }
  }
}

TEST(TrackData, BadTracksAreRefusedWithTheEntryNamed) {
  struct Case {
    std::string text, expected;
  };
  // Each expected text is only a part of the message, so the wording after it may change without
  // touching the table.
  const Case cases[] = {
      {"{", "not valid JSON"},
      {R"({"name": "T", "wayPoints": [[0,0],[1,0],[1,1]]})", "wayPoints: a circuit needs at least four"},
      {R"({"name": "T", "wayPoints": [[0,0],[100,0],[100,100],["a",100]]})", "wayPoints/3/0: expected a number"},
      {R"({"name": "T", "wayPoints": [[0,0],[100,0],[100,100],[0,100]], "edges": {"kind": "hedges"}})",
       "edges.kind: expected"},
      {R"({"name": "T", "roadWidth": 12, "wayPoints": [[0,0],[100,0],[100,100],[0,100]], "grid": {"slots": 0}})",
       "grid.slots: a grid needs at least one slot"},
      {R"({"name": "T", "wayPoints": [[0,0],[100,0],[100,100],[0,100]], "grid": {"slots": 40}})",
       "grid: the grid is longer than half the lap"},
      {R"({"name": "T", "wayPoints": [[0,0],[100,0],[100,100],[0,100]], "colour": 1})", "unknown field \"colour\""},
  };
  for (const Case& c : cases) {
    try {
      kit::parseTrack(c.text, "t.json");
      // Reached only when the text was accepted. The failure does not stop the loop, so the other
      // cases still run.
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const kit::DataError& error) {
      EXPECT_NE(std::string(error.what()).find(c.expected), std::string::npos) << error.what();
      // Searching backwards from position 0 can match only at the very start, so the message has
      // to begin with the source name handed to parseTrack.
      EXPECT_EQ(std::string(error.what()).rfind("t.json", 0), 0u) << error.what();
    }
  }
}

// A city track's sections are checked against its centre line; each case breaks one rule on a
// square city track that is otherwise fine (and is accepted as it stands).
TEST(TrackData, CityTracksWithPlacesOffTheirRulesAreRefused) {
  // Held without its braces so that cases can add fields to it. The outline is 800 m long, inside
  // the 600 to 2600 m allowed for a city lap, and the road reaches 6 m to each side of the centre
  // line.
  const std::string square =
      R"("name": "C", "roadWidth": 12, "wayPoints": [[0,0],[100,0],[200,0],[200,100],[200,200],[100,200],[0,200],[0,100]])";
  // Adds the city, the grid and the sections under test. The comma is left out when there are no
  // sections, since a trailing one would make the JSON invalid and hide the rule being tested.
  const auto city = [&](const std::string& sections, const std::string& grid = R"({"slots": 4})") {
    return "{" + square + R"(, "city": "NewYork", "grid": )" + grid + (sections.empty() ? "" : ", " + sections) + "}";
  };
  // The base track has to pass on its own; otherwise the cases below could be refused for a reason
  // of its own.
  EXPECT_EQ(kit::parseTrack(city(""), "t.json").city, kit::CityStyle::NewYork);
  struct Case {
    std::string text, expected;
  };
  // The numbers sit just past a limit or well beyond it. With 6 m of road on each side, a prize
  // box at 7 is off it, while a walker's point 2 m from the centre line is on it. The tiny track's
  // outline is 240 m, short of the 600 needed.
  const Case cases[] = {
      {"{" + square + R"(, "city": "Paris"})", "city: expected \"Baltimore\""},
      {"{" + square + R"(, "checkpoint": 300})", "checkpoint: is for city tracks"},
      {city("", R"({"slots": 3})"), "grid.slots: a city track needs at least four"},
      {R"({"name": "Tiny", "city": "NewYork", "grid": {"slots": 4}, "wayPoints": [[0,0],[60,0],[60,60],[0,60]]})",
       "wayPoints: a city lap runs 600 to 2600 m"},
      {city(R"("checkpoint": 5)"), "checkpoint: must lie between the blockers"},
      {city(R"("checkpoint": 5000)"), "checkpoint: lies beyond the lap"},
      {city(R"("prizeBoxes": [{"at": 100, "across": [0, 7]}])"), "prizeBoxes/0.across/1: stands off the road"},
      {city(R"("coinLines": [{"at": 100, "length": 20, "lateral": 0, "endLateral": -6}])"), "coinLines/0.endLateral: runs off"},
      {city(R"("trafficLoops": [{"lateral": 5}])"), "trafficLoops/0.lateral: runs off the road"},
      {city(R"("trafficLoops": [{"lateral": 2, "street": {"wayPoints": [[0,0],[50,0],[50,50],[0,50]]}}])"),
       "trafficLoops/0: give either"},
      {city(R"("trafficLoops": [{"street": {"wayPoints": [[20,-30],[60,-30],[60,30],[20,30]]}}])"),
       "trafficLoops/0.street: runs into the circuit"},
      {city(R"("pedestrianPaths": [{"points": [[100, 20], [100, 2]]}])"), "pedestrianPaths/0.points/1: stands on the road"},
      {city(R"("pedestrianPaths": [{"at": 100, "length": 40, "lateral": 3}])"), "pedestrianPaths/0.lateral: stands on"},
      {city(R"("bridge": {"at": 5, "length": 30})"), "bridge: must lie between"},
      {city(R"("bridge": {"at": 100, "length": 30, "channelReach": 300})"), "bridge.channelReach: the channel crosses"},
      {city(R"("scenery": {"props": [{"kind": "tower", "position": [100, 3]}]})"), "scenery.props/0: stands on the circuit"},
      {city(R"("scenery": {"props": [{"kind": "igloo"}]})"), "scenery.props/0.kind: expected a kind of prop"},
      {city(R"("intro": [{"at": 0, "lookAt": 10}, {"at": 9000, "lookAt": 10}])"), "intro/1.at: lies beyond the lap"},
      {R"({"name": "Bow", "city": "Desert", "grid": {"slots": 4},
          "wayPoints": [[0,0],[200,0],[200,100],[100,-60],[0,100]]})", "wayPoints: the road runs into itself"},
  };
  for (const Case& c : cases) {
    try {
      kit::parseTrack(c.text, "t.json");
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const kit::DataError& error) {
      // The expected text is printed beside the message because several cases fail on similar
      // entries.
      EXPECT_NE(std::string(error.what()).find(c.expected), std::string::npos) << c.expected << " / " << error.what();
    }
  }
}

TEST(TrackPath, ProjectsMeasuresAndWrapsAlongTheLoop) {
  const kit::TrackData track = kit::parseTrack(kSquare, "square");
  const kit::TrackPath path = track.path();
  // The smooth loop passes through every way point, bulging out between them: longer than the
  // square, shorter than the circle through its corners.
  for (const glm::vec3 corner : track.wayPoints) EXPECT_LT(glm::distance(path.project(corner).point, corner), 0.05f);
  // The circle through the corners has a radius of about 70.7 m and so a length of about 444 m,
  // which gives the upper limit.
  EXPECT_GT(path.length(), 400.0f);
  EXPECT_LT(path.length(), 445.0f);
  EXPECT_FLOAT_EQ(path.wrap(path.length() + 5.0f), 5.0f);
  EXPECT_FLOAT_EQ(path.wrap(-5.0f), path.length() - 5.0f);
  // From 2 m before the line to 3 m after it is 5 m forwards, not almost a whole lap backwards.
  EXPECT_FLOAT_EQ(path.delta(path.length() - 2.0f, 3.0f), 5.0f);

  const float d = 30.0f;
  // A point built from a known distance and offset, so projecting it must give back 30 m along and
  // 4 m to the right, with right counted as positive.
  const glm::vec3 onRight = path.pointAt(d) + path.rightAt(d) * 4.0f;
  const auto whole = path.project(onRight);
  EXPECT_NEAR(whole.distance, d, 0.5f);
  EXPECT_NEAR(whole.lateral, 4.0f, 0.2f);
  // The windowed search finds the same point from a nearby hint.
  const auto local = path.project(onRight, whole.segment + 3, 6);
  // The hint was set three segments past the answer, so the search has to move back from it to
  // agree with the search of the whole loop.
  EXPECT_EQ(local.segment, whole.segment);
  // The loop through [0,0] -> [100,0] -> [100,100] turns left (towards +z) seen from above:
  // heading falls, so bends read negative.
  EXPECT_LT(path.curvatureAt(path.distanceOf(path.project({100.0f, 0.0f, 0.0f}).segment)), 0.0f);
}

}  // namespace
