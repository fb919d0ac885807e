/*
 * Loads each shipped track, builds it, dresses it with visuals and checks what is drawn against
 * the track's data and colliders. The fixture does that work in `SetUp`, and the tests then look
 * up named parts of the built track and gather their enabled meshes as world-space triangles or
 * corners. Checks on the layout run for all tracks, while derived fixtures add those that hold
 * only for city tracks or for tracks with a bridge. The engine is stepped only where the camera's
 * distance matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/media/Camera.h"
#include "platform/engine/media/MeshFilter.h"
#include "platform/engine/media/MeshRenderer.h"
#include "platform/kit/CityLooks.h"
#include "platform/kit/PropLayout.h"
#include "platform/kit/Track.h"
#include "platform/kit/TrackBuilder.h"
#include "platform/kit/TrackData.h"
#include "platform/kit/TrackVisuals.h"
#include "platform/physics/MeshCollider.h"

namespace {

// The macro has to be a string literal, as it is joined to the one after it at compile time.
const std::string kAssets = RACING_SOURCE_DIR "/assets/";

struct WorldTriangle {
  glm::vec3 a, b, c;
  glm::vec3 normal;  // the mesh's normal at the first corner, turned into the world
};

// What the renderers under an object draw, in world space.
std::vector<WorldTriangle> drawnTriangles(const engine::Transform& under) {
  std::vector<WorldTriangle> all;
  for (const auto* filter : under.sceneObject().getComponentsInChildren<engine::MeshFilter>()) {
    const engine::MeshPtr& mesh = filter->sharedMesh();
    const auto* renderer = filter->getComponent<engine::MeshRenderer>();
    // A disabled renderer counts as drawing nothing; the far-look test relies on this when it
    // compares triangle counts.
    if (!mesh || renderer == nullptr || !renderer->enabled()) continue;
    const engine::Transform& at = filter->transform();
    const auto& v = mesh->vertices();
    const auto& t = mesh->triangles();
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
      // Corners are moved as points, the normal is only turned as a direction. One corner's normal
      // is enough for the flat parts, where it is compared with the winding.
      all.push_back({at.transformPoint(v[t[i]]), at.transformPoint(v[t[i + 1]]), at.transformPoint(v[t[i + 2]]),
                     glm::normalize(at.transformDirection(mesh->normals()[t[i]]))});
    }
  }
  return all;
}

// The corners of what the renderers under an object draw, in world space.
std::vector<glm::vec3> drawnCorners(const engine::Transform& under) {
  std::vector<glm::vec3> all;
  for (const auto* filter : under.sceneObject().getComponentsInChildren<engine::MeshFilter>()) {
    const auto* renderer = filter->getComponent<engine::MeshRenderer>();
    if (!filter->sharedMesh() || renderer == nullptr || !renderer->enabled()) continue;
    for (const glm::vec3& v : filter->sharedMesh()->vertices()) all.push_back(filter->transform().transformPoint(v));
  }
  return all;
}

struct Box {
  // Starts inside out, so the first point added sets both corners.
  glm::vec3 low{1e9f}, high{-1e9f};
  void add(glm::vec3 p) {
    low = glm::min(low, p);
    high = glm::max(high, p);
  }
};

class DressedTrack : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    data = kit::loadTrack(kAssets + GetParam() + ".json");
    built = kit::buildTrack(engine, data);
    // Counted after the track is built and before it is dressed, so that any later difference
    // comes from the dressing alone.
    collidersBefore = engine.findObjectsOfType<physics::MeshCollider>().size();
    kit::dressTrack(engine, built, data);
  }
  engine::Transform& part(const char* name) {
    engine::Transform* found = built.root->transform().find(name);
    // An exception fails the test with the part's name, where a null result would crash the whole
    // run.
    if (found == nullptr) throw std::runtime_error(std::string("no part ") + name);
    return *found;
  }
  const kit::TrackPath& path() const { return built.track->path(); }
  // How far the outer face of the barriers stands from the centre line.
  float barrierOuter() const {
    const kit::TrackEdges& e = data.edges;
    const float half = 0.5f * data.roadWidth;
    // With a 12 m road, 1 m kerbs, 3 m of runoff and barriers 0.5 m thick this is 6 + 1 + 3 + 0.5
    // = 10.5 m; without kerbs it is 6 + 0.5 = 6.5 m.
    return (e.kind == kit::EdgeKind::Kerbs ? half + e.kerbWidth + e.runoff : half) + e.thickness;
  }

  // Declared before `built`, and so destroyed after it: the built track points at objects in this
  // engine's scene.
  engine::Engine engine{engine::EngineOptions{1, {}, "test", false}};
  kit::TrackData data;
  kit::BuiltTrack built;
  std::size_t collidersBefore = 0;
};

TEST_P(DressedTrack, FlatPartsShowTheirFrontsUpwardsWithMatchingNormals) {
  // The front end culls back faces: a part wound the wrong way would not be drawn at all.
  std::vector<const char*> flat = {"Road", "Ground", "Edge lines"};
  // Runoff and pavements exist only on some tracks, and `part` throws for a missing name, so they
  // are asked for only where the data calls for them.
  if (data.edges.kind == kit::EdgeKind::Kerbs) flat.push_back("Runoff");
  if (kit::cityLook(data.city).pavements) flat.push_back("Pavements");
  for (const char* name : flat) {
    const std::vector<WorldTriangle> triangles = drawnTriangles(part(name));
    ASSERT_FALSE(triangles.empty()) << name << " draws nothing";
    int wrong = 0;
    for (const WorldTriangle& t : triangles) {
      const glm::vec3 front = glm::normalize(glm::cross(t.b - t.a, t.c - t.a));
      // 0.99 is the cosine of about 8 degrees: a slight slope passes, while a triangle wound the
      // wrong way has a front near -1 and is counted. The second test catches a normal that
      // disagrees with the winding, which would light the surface wrongly.
      if (front.y < 0.99f || glm::dot(front, t.normal) < 0.99f) ++wrong;
    }
    EXPECT_EQ(wrong, 0) << name << ": of " << triangles.size() << " triangles";
  }
}

TEST_P(DressedTrack, RoadKerbsAndWallsAreDrawnWhereTheyCollide) {
  std::vector<std::pair<const char*, const kit::BuiltTrack::Meshes*>> parts = {{"Road", &built.road}, {"Walls", &built.walls}};
  if (data.edges.kind == kit::EdgeKind::Kerbs) parts.emplace_back("Kerbs", &built.kerbs);
  for (const auto& [name, meshes] : parts) {
    // Only the extreme corners are compared, so the two meshes may be divided differently. An
    // error of 2.5 cm along both x and z gives 0.025 * sqrt(2) = 0.0354 m, just within the limit.
    Box collided, drawn;
    for (const auto& mesh : *meshes) {
      for (const glm::vec3& p : mesh->vertices) collided.add(p);
    }
    for (const WorldTriangle& t : drawnTriangles(part(name))) {
      for (const glm::vec3& p : {t.a, t.b, t.c}) drawn.add(p);
    }
    // Drawn strips may cut a gentle curve by a chord up to 2.5 cm inside it (both extremes at once
    // a little more).
    EXPECT_LT(glm::distance(collided.low, drawn.low), 0.036f) << name;
    EXPECT_LT(glm::distance(collided.high, drawn.high), 0.036f) << name;
  }
  // `drawnTriangles` pairs a filter with the one renderer `getComponent` returns, so an object
  // with two of either would be measured wrongly.
  for (const auto* renderer : built.root->getComponentsInChildren<engine::MeshRenderer>()) {
    EXPECT_EQ(renderer->sceneObject().getComponents<engine::MeshRenderer>().size(), 1u) << renderer->sceneObject().name();
    EXPECT_EQ(renderer->sceneObject().getComponents<engine::MeshFilter>().size(), 1u) << renderer->sceneObject().name();
  }
}

TEST_P(DressedTrack, SceneryStandsBeyondTheBarriersAndNothingNewCollides) {
  const std::vector<glm::vec3> scenery = drawnCorners(part("Scenery"));
  // Also guards the distance check below, which an empty list would pass with its starting value.
  ASSERT_GT(scenery.size(), 1000u) << "hardly any scenery";
  // The centre line's points lie two metres apart: at ten metres and more from the line, the
  // nearest point is at most a few centimetres farther than the line itself.
  float nearest = 1e9f;
  for (const glm::vec3& p : scenery) {
    for (const glm::vec3& q : path().points()) {
      // Height is left out, so a corner that hangs over the road counts as standing on it. Squares
      // are compared and the root is taken once at the end, as this runs for every corner against
      // every point.
      const float dx = p.x - q.x, dz = p.z - q.z;
      nearest = std::min(nearest, dx * dx + dz * dz);
    }
  }
  nearest = std::sqrt(nearest);
  EXPECT_GE(nearest, barrierOuter()) << "scenery stands on the circuit";
  EXPECT_EQ(engine.findObjectsOfType<physics::MeshCollider>().size(), collidersBefore);
}

TEST_P(DressedTrack, EveryGridSlotHasAMarkJustAheadAndTheLineCrossesTheRoad) {
  const std::vector<WorldTriangle> marks = drawnTriangles(part("Grid"));
  for (std::size_t i = 0; i < built.gridSlots.size(); ++i) {
    const engine::Transform& slot = *built.gridSlots[i];
    bool ahead = false;
    for (const WorldTriangle& t : marks) {
      // In the slot's own space z points ahead of the car and x to its side, whatever its heading
      // on the track. A corner at x 0.5, z 2 passes; one belonging to the next slot's mark falls
      // outside the range.
      const glm::vec3 local = slot.inverseTransformPoint(t.a);
      ahead = ahead || (local.z > 1.5f && local.z < 3.0f && std::abs(local.x) < 1.5f);
    }
    EXPECT_TRUE(ahead) << "slot " << i << " has no mark in front of its car";
  }
  Box line;
  for (const WorldTriangle& t : drawnTriangles(part("StartFinish"))) {
    // Measured in the line's own space, since a world-aligned box depends on the heading: a 12 m
    // line at 45 degrees would span only about 8.5 m along x.
    for (const glm::vec3& p : {t.a, t.b, t.c}) line.add(part("StartFinish").inverseTransformPoint(p));
  }
  EXPECT_NEAR(line.high.x - line.low.x, data.roadWidth, 1.0f) << "the line spans the road";
  EXPECT_LT(line.high.z - line.low.z, 3.0f) << "the line is a strip across the road";
}

// Each city reads at a glance: its ground is not the kit's grass, and its scenery has its own kinds.
class DressedCityTrack : public DressedTrack {};

TEST_P(DressedCityTrack, ShowsItsCity) {
  const std::map<kit::CityStyle, std::vector<const char*>> marks = {
      {kit::CityStyle::Baltimore, {"Brick", "Lamp pole"}},
      {kit::CityStyle::LosAngeles, {"Palm leaves", "Terracotta"}},
      {kit::CityStyle::Desert, {"Dune", "Cactus"}},
      {kit::CityStyle::NewYork, {"Glass blue", "Windows"}},
  };
  // `at` throws for a style without an entry, so a track of a new city needs a row in the table
  // above.
  for (const char* name : marks.at(data.city)) EXPECT_NE(part("Scenery").find(name), nullptr) << name;
  const engine::Transform& ground = part("Ground");
  const auto* renderer = ground.sceneObject().getComponent<engine::MeshRenderer>();
  ASSERT_NE(renderer, nullptr);
  EXPECT_NE(renderer->sharedMaterial()->color(), kit::cityLook(kit::CityStyle::None).ground);
}

// A city's props share meshes by colour within blocks of ground, never along the whole lap: a
// camera can then leave out what is behind it.
TEST_P(DressedCityTrack, EachSceneryMeshCoversABlockOfGroundNotTheLap) {
  float widestProp = 0.0f;
  for (const kit::PlacedProp& prop : kit::layOutProps(data, path())) {
    // The diagonal is the widest a footprint can get at any turn: 30 by 40 m gives 50 m. A mesh
    // may stick out of its block by that much, so the limit below would be 150 + 50 = 200 m.
    widestProp = std::max(widestProp, std::hypot(prop.size.x, prop.size.z));
  }
  const float block = 150.0f;
  int meshes = 0;
  Box lap;
  // Filters are taken whether or not their renderers are enabled, so near and far looks are both
  // held to the limit.
  for (const auto* filter : part("Scenery").sceneObject().getComponentsInChildren<engine::MeshFilter>()) {
    Box drawn;
    for (const glm::vec3& v : filter->sharedMesh()->vertices()) drawn.add(filter->transform().transformPoint(v));
    lap.add(drawn.low);
    lap.add(drawn.high);
    ++meshes;
    EXPECT_LE(std::max(drawn.high.x - drawn.low.x, drawn.high.z - drawn.low.z), block + widestProp)
        << filter->sceneObject().name();
  }
  ASSERT_GT(meshes, 0);
  // Without this a short lap could meet the limit above even with all its scenery in one mesh.
  EXPECT_GT(std::max(lap.high.x - lap.low.x, lap.high.z - lap.low.z), 2.0f * block) << "a city spans several blocks";
}

// From far away a city's palms, posts and stems show in fewer triangles, and every colour of its
// scenery still shows.
TEST_P(DressedCityTrack, FarAwayThePropsShowInFewerTrianglesAndEveryColourStays) {
  engine::SceneObject& camera = engine.createObject("Main Camera");
  // The looks follow the main camera, which is found by this tag.
  camera.setTag("MainCamera");
  camera.addComponent<engine::Camera>();
  const engine::Transform& scenery = part("Scenery");
  const auto shown = [&](glm::vec3 eye) {
    camera.transform().setPosition(eye);
    // The switch between looks happens during a step, so counting before it would still see the
    // looks for the previous eye.
    engine.step(1.0f / 60.0f);
    std::set<std::string> colours;
    for (const auto* renderer : scenery.sceneObject().getComponentsInChildren<engine::MeshRenderer>()) {
      // The mesh objects hang under a parent named after their colour, and a set counts a colour
      // once however many blocks show it.
      if (renderer->enabled()) colours.insert(renderer->transform().parent()->name());
    }
    return std::pair{drawnTriangles(scenery).size(), colours};
  };
  const auto [nearTriangles, nearColours] = shown(path().points().front());
  // Straight up takes the eye out of reach of all blocks at once, wherever on the lap they stand.
  const auto [farTriangles, farColours] = shown(path().points().front() + glm::vec3(0.0f, 5000.0f, 0.0f));
  EXPECT_LT(farTriangles, nearTriangles);
  EXPECT_EQ(farColours, nearColours);
  // Shows that the switch depends on the present distance and not on which look came before.
  EXPECT_EQ(shown(path().points().front()).first, nearTriangles) << "back near, the near look returns";
}

// The deck carries its drawn road and railings, so they rise with it; the fixed road, walls and
// lines leave the span open.
class DressedBridgeTrack : public DressedTrack {};

TEST_P(DressedBridgeTrack, DrawsTheSpanOnTheDeck) {
  ASSERT_NE(built.bridgeDeck, nullptr);
  EXPECT_FALSE(drawnTriangles(*built.bridgeDeck).empty());
  EXPECT_NE(built.bridgeDeck->find("Railings")->sceneObject().getComponent<engine::MeshRenderer>(), nullptr);
  EXPECT_NE(built.bridge->find("Channel"), nullptr);
  const glm::vec3 middle = built.bridge->position();
  // `part` throws for a missing name, so tracks in this suite need pavements as well.
  for (const char* fixed : {"Road", "Walls", "Edge lines", "Pavements"}) {
    for (const WorldTriangle& t : drawnTriangles(part(fixed))) {
      const glm::vec3 centre = (t.a + t.b + t.c) / 3.0f;
      // Distances are taken on the ground plane from the span's middle to each triangle's centre.
      // A 40 m span must be clear to 20 - 3 = 17 m each way; the 3 m let the fixed strips run up
      // to its ends.
      ASSERT_GT(glm::distance(glm::vec2(centre.x, centre.z), glm::vec2(middle.x, middle.z)), 0.5f * built.bridgeLength - 3.0f)
          << fixed << " is drawn over the span";
    }
  }
}

std::string fileStem(const ::testing::TestParamInfo<const char*>& param) {
  std::string name = std::filesystem::path(param.param).stem().string();
  // Test names may hold only letters, digits and underscores, so "tracks/harbour-loop" becomes
  // "harbour_loop". The folder is dropped, so two tracks in one suite must not share a file name.
  std::replace(name.begin(), name.end(), '-', '_');
  return name;
}

// Tracks listed here also run the city tests, so each needs a city style with scenery marks and a
// far look.
const std::vector<const char*> kCityTracks = {
    "city-tracks/GamePlay",  "city-tracks/GamePlay2", "city-tracks/GamePlay3", "city-tracks/GamePlay4",
    "city-tracks/GamePlay5", "city-tracks/GamePlay6", "city-tracks/GamePlay7", "city-tracks/GamePlay8",
    "city-tracks/Desert0",   "city-tracks/NewYork"};

std::vector<const char*> everyTrack() {
  std::vector<const char*> all = {"tracks/harbour-loop", "tracks/quarry-esses"};
  all.insert(all.end(), kCityTracks.begin(), kCityTracks.end());
  return all;
}

// Tests belong to the fixture they name and are not inherited: the base checks run once for each
// of the twelve tracks, and the derived suites add only their own.
INSTANTIATE_TEST_SUITE_P(ShippedTracks, DressedTrack, ::testing::ValuesIn(everyTrack()), fileStem);
INSTANTIATE_TEST_SUITE_P(CityTracks, DressedCityTrack, ::testing::ValuesIn(kCityTracks), fileStem);
INSTANTIATE_TEST_SUITE_P(BridgeTracks, DressedBridgeTrack, ::testing::Values("city-tracks/GamePlay", "city-tracks/GamePlay8"),
                         fileStem);

}  // namespace
