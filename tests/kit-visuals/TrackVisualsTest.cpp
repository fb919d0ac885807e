/*
 * Builds two shipped tracks from their JSON files, adds the visuals, and checks what would be
 * drawn against the track data and the collision meshes. The fixture loads, builds and dresses a
 * track before each test. The free helpers then gather the geometry of enabled renderers under a
 * named part and turn it into world space, so the tests compare plain points and triangles.
 * Nothing is rendered: the checks cover winding, normals, extents, distances to the centre line
 * and positions relative to the grid slots.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/media/MeshFilter.h"
#include "platform/engine/media/MeshRenderer.h"
#include "platform/kit/Track.h"
#include "platform/kit/TrackBuilder.h"
#include "platform/kit/TrackData.h"
#include "platform/kit/TrackVisuals.h"
#include "platform/physics/MeshCollider.h"

namespace {

const std::string kTracks = RACING_SOURCE_DIR "/assets/tracks/";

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
    // A filter without a mesh, or whose renderer is missing or disabled, puts nothing on screen,
    // so it must not count as drawn here either.
    if (!mesh || renderer == nullptr || !renderer->enabled()) continue;
    const engine::Transform& at = filter->transform();
    const auto& v = mesh->vertices();
    const auto& t = mesh->triangles();
    // Indices come in threes. Testing i + 2 against the size leaves out an incomplete last triple
    // and stays correct for an empty list, where subtracting from the unsigned size would wrap
    // round.
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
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
  // Starts inside out, so the first point added becomes both corners; later points can only widen
  // the box.
  glm::vec3 low{1e9f}, high{-1e9f};
  void add(glm::vec3 p) {
    low = glm::min(low, p);
    high = glm::max(high, p);
  }
};

class DressedTrack : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    data = kit::loadTrack(kTracks + GetParam() + ".json");
    built = kit::buildTrack(engine, data);
    // Counted after the build, which makes the track's own colliders, and before the dressing.
    // Moving this line below dressTrack would make the collider check in the scenery test pass
    // whatever the dressing added.
    collidersBefore = engine.findObjectsOfType<physics::MeshCollider>().size();
    kit::dressTrack(engine, built, data);
  }
  engine::Transform& part(const char* name) {
    engine::Transform* found = built.root->transform().find(name);
    // Throwing ends the test with the missing part's name, where returning a reference through
    // null would crash the whole run.
    if (found == nullptr) throw std::runtime_error(std::string("no part ") + name);
    return *found;
  }
  const kit::TrackPath& path() const { return built.track->path(); }
  // How far the outer face of the barriers stands from the centre line.
  float barrierOuter() const {
    // With kerbs, the barrier stands beyond kerb and runoff; otherwise it stands at the road's
    // edge. A 10 m road with 1 m kerbs, 3 m runoff and 0.5 m thick barriers gives 5 + 1 + 3 + 0.5
    // = 9.5 m, and without kerbs 5 + 0.5 = 5.5 m.
    const kit::TrackEdges& e = data.edges;
    const float half = 0.5f * data.roadWidth;
    return (e.kind == kit::EdgeKind::Kerbs ? half + e.kerbWidth + e.runoff : half) + e.thickness;
  }

  engine::Engine engine{engine::EngineOptions{1, {}, "test", false}};
  kit::TrackData data;
  kit::BuiltTrack built;
  std::size_t collidersBefore = 0;
};

TEST_P(DressedTrack, FlatPartsShowTheirFrontsUpwardsWithMatchingNormals) {
  // The front end culls back faces: a part wound the wrong way would not be drawn at all.
  std::vector<const char*> flat = {"Road", "Ground", "Edge lines"};
  // The runoff lies between kerb and barrier, so the part is looked up for kerbed tracks alone;
  // part() would throw if it were absent.
  if (data.edges.kind == kit::EdgeKind::Kerbs) flat.push_back("Runoff");
  for (const char* name : flat) {
    const std::vector<WorldTriangle> triangles = drawnTriangles(part(name));
    ASSERT_FALSE(triangles.empty()) << name << " draws nothing";
    int wrong = 0;
    for (const WorldTriangle& t : triangles) {
      // The cross product of two edges points out of the side from which the corners run
      // counter-clockwise. The limit of 0.99 is the cosine of about 8 degrees: the face may tilt
      // that far from straight up, and the mesh normal may differ that much from the face.
      const glm::vec3 front = glm::normalize(glm::cross(t.b - t.a, t.c - t.a));
      if (front.y < 0.99f || glm::dot(front, t.normal) < 0.99f) ++wrong;
    }
    EXPECT_EQ(wrong, 0) << name << ": of " << triangles.size() << " triangles";
  }
}

TEST_P(DressedTrack, RoadKerbsAndWallsAreDrawnWhereTheyCollide) {
  std::vector<std::pair<const char*, const kit::BuiltTrack::Meshes*>> parts = {{"Road", &built.road}, {"Walls", &built.walls}};
  if (data.edges.kind == kit::EdgeKind::Kerbs) parts.emplace_back("Kerbs", &built.kerbs);
  for (const auto& [name, meshes] : parts) {
    // Compares the two bounding boxes corner by corner, to within a centimetre. This catches a
    // part that is shifted, scaled or missing a stretch at its extremes, but not a difference
    // inside the box.
    Box collided, drawn;
    for (const auto& mesh : *meshes) {
      for (const glm::vec3& p : mesh->vertices) collided.add(p);
    }
    for (const WorldTriangle& t : drawnTriangles(part(name))) {
      for (const glm::vec3& p : {t.a, t.b, t.c}) drawn.add(p);
    }
    EXPECT_LT(glm::distance(collided.low, drawn.low), 0.01f) << name;
    EXPECT_LT(glm::distance(collided.high, drawn.high), 0.01f) << name;
  }
  // The helpers above take one renderer for a filter's object, so a second renderer or filter on
  // the same object would blur what they report.
  for (const auto* renderer : built.root->getComponentsInChildren<engine::MeshRenderer>()) {
    EXPECT_EQ(renderer->sceneObject().getComponents<engine::MeshRenderer>().size(), 1u) << renderer->sceneObject().name();
    EXPECT_EQ(renderer->sceneObject().getComponents<engine::MeshFilter>().size(), 1u) << renderer->sceneObject().name();
  }
}

TEST_P(DressedTrack, SceneryStandsBeyondTheBarriersAndNothingNewCollides) {
  const std::vector<glm::vec3> scenery = drawnCorners(part("Scenery"));
  // Also guards the distance check below: without any corners, nearest would keep its huge
  // starting value and the check would pass on nothing.
  ASSERT_GT(scenery.size(), 1000u) << "hardly any scenery";
  // The centre line's points lie two metres apart: at ten metres and more from the line, the
  // nearest point is at most a few centimetres farther than the line itself.
  float nearest = 1e9f;
  for (const glm::vec3& p : scenery) {
    for (const glm::vec3& q : path().points()) {
      // Height is left out, so a tree crown overhanging the circuit counts as standing on it.
      // Squared distances are compared in the loop and the root is taken once afterwards, which
      // gives the same minimum.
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
      // In the slot's own frame z runs ahead of the car and x to its side, whatever way the slot
      // faces. One triangle whose first corner lies in the window is enough: a corner at z 2.0, x
      // 0.5 counts, one at z 1.0 does not.
      const glm::vec3 local = slot.inverseTransformPoint(t.a);
      ahead = ahead || (local.z > 1.5f && local.z < 3.0f && std::abs(local.x) < 1.5f);
    }
    EXPECT_TRUE(ahead) << "slot " << i << " has no mark in front of its car";
  }
  Box line;
  for (const WorldTriangle& t : drawnTriangles(part("StartFinish"))) {
    // Measured in the part's own frame, because a world-aligned box round a line set at an angle
    // would be wider and deeper than the line itself.
    for (const glm::vec3& p : {t.a, t.b, t.c}) line.add(part("StartFinish").inverseTransformPoint(p));
  }
  EXPECT_NEAR(line.high.x - line.low.x, data.roadWidth, 1.0f) << "the line spans the road";
  EXPECT_LT(line.high.z - line.low.z, 3.0f) << "the line is a strip across the road";
}

// SetUp puts the folder before these names and ".json" after them, so a new entry needs a track
// file of that name. Each test above runs once for each entry.
INSTANTIATE_TEST_SUITE_P(ShippedTracks, DressedTrack, ::testing::Values("harbour-loop", "quarry-esses"));

}  // namespace
