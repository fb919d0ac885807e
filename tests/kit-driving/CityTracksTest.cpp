/*
 * Loads each city track from the folder and checks it at four levels: the set of files and their
 * cities, the shape of the centre lines against each other, the scene objects built from the data,
 * and laps driven on it by the AI. The tests share the scene table and the small loaders and
 * measuring helpers above them, but no running state: each scene gets its own world or race.
 * Positions are judged by projecting them onto the centre line, which gives a distance along the
 * lap and a sideways offset, or by casting a ray down onto the road layer.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "AiRace.h"
#include "KitFixture.h"
#include "platform/kit/KitLayers.h"
#include "platform/kit/RaceEntity.h"
#include "platform/kit/RaceStatistics.h"
#include "platform/kit/Track.h"
#include "platform/kit/TrackBuilder.h"
#include "platform/physics/Physics.h"

namespace {

// Keyed by file name without its extension. The table is compared whole with what the folder
// holds, so a track added, removed or moved to another city must be changed here too.
const std::map<std::string, kit::CityStyle> kScenes = {
    {"GamePlay", kit::CityStyle::Baltimore},  {"GamePlay2", kit::CityStyle::Baltimore},
    {"GamePlay3", kit::CityStyle::Baltimore}, {"GamePlay4", kit::CityStyle::Baltimore},
    {"GamePlay5", kit::CityStyle::Baltimore}, {"GamePlay6", kit::CityStyle::Baltimore},
    {"GamePlay8", kit::CityStyle::Baltimore}, {"GamePlay7", kit::CityStyle::LosAngeles},
    {"Desert0", kit::CityStyle::Desert},      {"NewYork", kit::CityStyle::NewYork},
};

constexpr float kShortestLap = 700.0f, kLongestLap = 2000.0f;  // metres: the ten are 40 to 90 s at race pace

std::filesystem::path folder() { return kittest::kAssets + "/city-tracks"; }

kit::TrackData cityTrack(const std::string& scene) { return kit::loadTrack(folder() / (scene + ".json")); }

// Whether a car standing there would have road under its wheels: the circuit, a side street or a
// bridge's deck.
bool roadUnder(glm::vec3 point) {
  // The ray starts 2 m above the point and runs 4 m down, so road up to 2 m above or below it
  // counts. The mask holds only the road layer's bit, so ground on another layer is no hit.
  return physics::Physics::raycast(point + glm::vec3(0.0f, 2.0f, 0.0f), {0.0f, -1.0f, 0.0f}, 4.0f,
                                   kit::KitLayers::bit(kit::KitLayers::road))
      .has_value();
}

// The farthest any point of one centre line lies from the other, both moved to their centres: a
// copy of a layout, moved or with a number changed, stays close to it.
float shapeDistance(const kit::TrackPath& a, const kit::TrackPath& b) {
  // Taking away the mean point removes where a layout lies in the world. Rotation and scale stay
  // in, so a turned copy would still measure as different.
  auto centred = [](const kit::TrackPath& path) {
    glm::vec3 centre(0.0f);
    for (const glm::vec3& p : path.points()) centre += p / static_cast<float>(path.points().size());
    std::vector<glm::vec3> points;
    for (const glm::vec3& p : path.points()) points.push_back(p - centre);
    return points;
  };
  const std::vector<glm::vec3> pa = centred(a), pb = centred(b);
  // For each point of one line, the distance to the nearest point of the other; the largest of
  // these is the result. It compares each point with all the others, so its cost grows with the
  // product of the two counts.
  auto oneWay = [](const std::vector<glm::vec3>& from, const std::vector<glm::vec3>& to) {
    float farthest = 0.0f;
    for (const glm::vec3& p : from) {
      float nearest = 1e9f;
      for (const glm::vec3& q : to) nearest = std::min(nearest, glm::distance(p, q));
      farthest = std::max(farthest, nearest);
    }
    return farthest;
  };
  // One direction is not enough: points covering 0 to 10 m of a line lie 0 m from points covering
  // 0 to 100 m of it, while the other way gives 90 m.
  return std::max(oneWay(pa, pb), oneWay(pb, pa));
}

TEST(CityTracks, TheFolderHoldsTheTenRaceScenesInTheirCities) {
  std::map<std::string, kit::CityStyle> found;
  for (const auto& file : std::filesystem::directory_iterator(folder())) {
    // Each entry in the folder is loaded as a track whatever its extension, so other kinds of file
    // cannot be kept there.
    found[file.path().stem().string()] = kit::loadTrack(file.path()).city;
  }
  EXPECT_EQ(found, kScenes);
  int bridges = 0;
  for (const auto& [scene, style] : kScenes) {
    const kit::TrackData track = cityTrack(scene);
    if (track.places.bridge) ++bridges;
    // Only a track with a bridge is held to the city; a Baltimore track without one passes.
    EXPECT_TRUE(!track.places.bridge || style == kit::CityStyle::Baltimore) << scene << ": the lifting bridge is Baltimore's";
    if (style == kit::CityStyle::Desert) {
      EXPECT_FALSE(track.places.pedestrianPaths.empty()) << scene << ": the walkers' paths";
    }
  }
  EXPECT_GE(bridges, 1);
}

TEST(CityTracks, EveryLayoutIsItsOwn) {
  std::vector<std::pair<std::string, kit::TrackPath>> paths;
  for (const auto& [scene, style] : kScenes) paths.emplace_back(scene, cityTrack(scene).path());
  // Starting j after i compares each pair once and no track with itself: 45 pairs for ten scenes.
  for (std::size_t i = 0; i < paths.size(); ++i) {
    for (std::size_t j = i + 1; j < paths.size(); ++j) {
      EXPECT_GT(shapeDistance(paths[i].second, paths[j].second), 30.0f) << paths[i].first << " and " << paths[j].first;
    }
  }
}

// Built, each track puts its places where a race needs them: measured on the built scene objects,
// not on the data.
TEST(CityTracks, EveryTrackIsAClosedLapWithItsPlacesOnOrBesideTheRoad) {
  for (const auto& [scene, style] : kScenes) {
    SCOPED_TRACE(scene);
    // A new world for each scene keeps the road colliders of one track from answering the rays
    // cast for the next.
    kittest::World world;
    const kit::TrackData data = cityTrack(scene);
    const kit::BuiltTrack built = kit::buildTrack(world.engine, data);
    world.run(kittest::kFrame);  // the colliders join the world
    const kit::TrackPath& path = built.track->path();
    const float length = path.length(), half = 0.5f * data.roadWidth;
    EXPECT_EQ(built.style, style);
    EXPECT_GE(length, kShortestLap);
    EXPECT_LE(length, kLongestLap);
    auto along = [&](const engine::Transform* place) { return path.project(place->position()); };

    // Closed: road under the centre line all the way round, over the bridge too, and back to the line.
    int gaps = 0;
    // Samples every 2 m and counts the misses, so a hole gives one failure with its size rather
    // than one failure per sample.
    for (float d = 0.0f; d < length; d += 2.0f) gaps += roadUnder(path.pointAt(d)) ? 0 : 1;
    EXPECT_EQ(gaps, 0);
    EXPECT_LT(glm::distance(path.points().back(), path.points().front()), 2.0f * data.pathSpacing);

    ASSERT_NE(built.checkpoint, nullptr);
    // On a 1000 m lap the checkpoint may stand anywhere from 350 to 650 m.
    EXPECT_NEAR(along(built.checkpoint).distance, 0.5f * length, 0.15f * length);
    ASSERT_TRUE(built.blockerBefore != nullptr && built.blockerAfter != nullptr);
    // The signed way round the loop from the first blocker to the line, then from the line to the
    // second. Both being positive puts the line between the two, even though the first blocker's
    // own distance is close to the full lap length.
    const float before = path.delta(along(built.blockerBefore).distance, 0.0f);
    const float after = path.delta(0.0f, along(built.blockerAfter).distance);
    EXPECT_GT(before, 0.0f);
    EXPECT_GT(after, 0.0f);
    EXPECT_LT(before + after, 0.2f * length);

    ASSERT_GE(built.gridSlots.size(), 4u);
    for (const engine::Transform* slot : built.gridSlots) {
      // Keeps the slot's middle more than a metre inside the road's edge, on either side.
      EXPECT_LT(std::fabs(along(slot).lateral), half - 1.0f);
      EXPECT_LT(path.delta(0.0f, along(slot).distance), 0.0f) << "behind the line";
      EXPECT_TRUE(roadUnder(slot->position()));
    }

    ASSERT_FALSE(built.prizeBoxes.empty());
    for (const engine::Transform* box : built.prizeBoxes) EXPECT_LE(std::fabs(along(box).lateral), half);
    ASSERT_FALSE(built.coinLines.empty());
    for (const auto& line : built.coinLines) {
      EXPECT_GE(line.size(), 2u);
      for (const engine::Transform* coin : line) EXPECT_TRUE(roadUnder(coin->position()));
    }
    ASSERT_FALSE(built.trafficLoops.empty());
    for (const auto& loop : built.trafficLoops) {
      EXPECT_GE(loop.size(), 4u);
      for (const engine::Transform* point : loop) EXPECT_TRUE(roadUnder(point->position()));
    }
    ASSERT_FALSE(built.pedestrianPaths.empty());
    for (const auto& walk : built.pedestrianPaths) {
      for (const engine::Transform* point : walk) {
        // The absolute value lets a walk run on either side of the road.
        const float out = std::fabs(along(point).lateral);
        EXPECT_GT(out, half) << "off the road";
        EXPECT_LT(out, half + 60.0f) << "beside it";
      }
    }
    EXPECT_GE(built.introPath.size(), 2u);
    EXPECT_EQ(built.bridge != nullptr, data.places.bridge.has_value());
  }
}

// A flying lap (the second) of the kit's AI driver on each track, alone, in game time.
TEST(CityTracks, TheAiDriverLapsEachInRaceTime) {
  for (const auto& [scene, style] : kScenes) {
    // Seed 1, no rivals and two laps, so the player's car drives alone.
    kittest::Race race(1, cityTrack(scene), 0, 2);
    race.runToTheEnd(300.0f);
    ASSERT_TRUE(race.setup.race->allFinished()) << scene;
    const auto& laps = race.setup.entity->statisticsOf(*race.setup.player)->lapTimes();
    // Stops the test before laps[1] is read from a shorter list. The first lap includes the
    // standing start and has no time limit of its own.
    ASSERT_EQ(laps.size(), 2u) << scene;
    EXPECT_GE(laps[1], 40.0) << scene;
    EXPECT_LE(laps[1], 90.0) << scene;
    EXPECT_EQ(race.resets(), 0) << scene;
    EXPECT_LT(race.widest, race.trackEdge()) << scene;
    std::printf("%s: flying lap %.1f s over %.0f m\n", scene.c_str(), laps[1], race.data.path().length());
  }
}

}  // namespace
