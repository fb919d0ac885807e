/*
 * Builds a circuit's colliders and marker objects from its data. The Track component is made
 * first, because it supplies the centre line from which everything after it is measured. Strips
 * and bands are swept along that line: each path point gives a row of vertices at fixed offsets,
 * and neighbouring rows are joined by quads. buildTrack cuts road, kerbs and walls into pieces,
 * leaves out the bridge's span, and shares each mesh between its collider and the returned
 * BuiltTrack. Ground, start line and grid follow; city tracks then get their places, side streets
 * and bridge.
 */
#include "platform/kit/TrackBuilder.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>
#include <string>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/Engine.h"
#include "platform/kit/KitLayers.h"
#include "platform/kit/Track.h"
#include "platform/kit/TrackBuildParts.h"
#include "platform/kit/TrackPlaceLayout.h"
#include "platform/physics/MeshCollider.h"

namespace kit {
namespace {

constexpr float kGroundTop = -0.02f;  // just under the road, so wheels on the road touch the road
constexpr float kGroundMargin = 200.0f;
constexpr int kPieceSegments = 64;

// Splits the quad along a-c. The corners must run round its edge in order, and that order decides
// which way both triangles face.
void appendQuad(physics::CollisionMesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  mesh.indices.insert(mesh.indices.end(), {a, b, c, a, c, d});
}

// Offsets of the centre line at each path point, mitred so that bends keep the width.
glm::vec3 offsetAt(const TrackPath& path, int point, float lateral) {
  // The neighbours wrap round the loop, so point 0 uses point n - 1 as its predecessor.
  // Neighbouring points must not coincide, or normalising their difference has no direction to
  // give.
  const int n = path.segmentCount();
  const glm::vec3 here = path.points()[static_cast<std::size_t>(point)];
  const glm::vec3 before = path.points()[static_cast<std::size_t>((point + n - 1) % n)];
  const glm::vec3 after = path.points()[static_cast<std::size_t>((point + 1) % n)];
  const glm::vec3 t1 = glm::normalize(here - before), t2 = glm::normalize(after - here);
  const glm::vec3 r1(t1.z, 0.0f, -t1.x), r2(t2.z, 0.0f, -t2.x);
  glm::vec3 mitre = r1 + r2;
  const float len = glm::length(mitre);
  // When the line turns straight back the two right-hand vectors cancel out; the outgoing one is
  // then used instead of dividing by almost nothing.
  mitre = len > 1e-4f ? mitre / len : r2;
  // The mitre must be longer than the offset to keep the edges parallel: at a right-angle bend the
  // dot product is about 0.71, so a 5 m offset reaches about 7.1 m. The floor of 0.5 limits the
  // stretch to twice the offset, so a hairpin cannot throw its corner far away.
  const float scale = 1.0f / std::max(glm::dot(mitre, r2), 0.5f);
  return here + mitre * lateral * scale;
}

}  // namespace

// quatLookAt points the local -Z axis along its argument, so the negated direction makes local +Z
// look along forward. forward must be of unit length and not vertical.
glm::quat facing(glm::vec3 forward) { return glm::quatLookAt(-forward, glm::vec3(0.0f, 1.0f, 0.0f)); }

engine::SceneObject& meshObject(engine::Engine& engine, engine::Transform& parent, const std::string& name, int layer,
                                std::shared_ptr<const physics::CollisionMesh> mesh) {
  engine::SceneObject& object = engine.createObject(name, &parent);
  object.setLayer(layer);
  object.addComponent<physics::MeshCollider>().sharedMesh = std::move(mesh);
  return object;
}

// Indices of the added mesh are shifted by the vertex count that into had before: after 4
// vertices, index 0 becomes 4. The count must be taken before the insertion. The two must be
// different meshes, since from is read while into grows.
void appendMesh(physics::CollisionMesh& into, const physics::CollisionMesh& from) {
  const auto base = static_cast<std::uint32_t>(into.vertices.size());
  into.vertices.insert(into.vertices.end(), from.vertices.begin(), from.vertices.end());
  for (std::uint32_t index : from.indices) into.indices.push_back(base + index);
}

namespace {

// count segments need count + 1 points, hence the inclusive bound. On a loop of 100 points, first
// 64 and count 36 end at point 0, which closes the lap without a gap.
std::vector<int> everyPoint(const TrackPath& path, int first, int count) {
  std::vector<int> points;
  for (int k = 0; k <= count; ++k) points.push_back((first + k) % path.segmentCount());
  return points;
}

float distanceToSegment(glm::vec3 p, glm::vec3 a, glm::vec3 b) {
  const glm::vec3 ab = b - a;
  const float lengthSquared = glm::dot(ab, ab);
  // Clamping t measures to the nearer end when p lies beyond the segment; a segment of no length
  // counts as its single point.
  const float t = lengthSquared > 0.0f ? std::clamp(glm::dot(p - a, ab) / lengthSquared, 0.0f, 1.0f) : 0.0f;
  return glm::distance(p, a + t * ab);
}

}  // namespace

physics::CollisionMesh stripMesh(const TrackPath& path, float fromLateral, float toLateral, float height, int first,
                                 int count) {
  return stripMesh(path, fromLateral, toLateral, height, everyPoint(path, first, count));
}

physics::CollisionMesh bandMesh(const TrackPath& path, float fromLateral, float toLateral, float height, int first,
                                int count) {
  return bandMesh(path, fromLateral, toLateral, height, everyPoint(path, first, count));
}

// Point k owns vertices 2k (fromLateral) and 2k + 1 (toLateral). With fromLateral less than
// toLateral the triangles wind upwards; swapping the two turns the strip face down.
physics::CollisionMesh stripMesh(const TrackPath& path, float fromLateral, float toLateral, float height,
                                 const std::vector<int>& points) {
  physics::CollisionMesh mesh;
  for (const int i : points) {
    mesh.vertices.push_back(offsetAt(path, i, fromLateral) + glm::vec3(0.0f, height, 0.0f));
    mesh.vertices.push_back(offsetAt(path, i, toLateral) + glm::vec3(0.0f, height, 0.0f));
  }
  for (std::size_t k = 0; k + 1 < points.size(); ++k) {
    const auto a = static_cast<std::uint32_t>(2 * k), b = a + 2;
    appendQuad(mesh, a, b, b + 1, a + 1);
  }
  return mesh;
}

// Point k owns four vertices from 4k: inner foot, inner top, outer top, outer foot. The underside
// and the two ends stay open. Left out faces drop only their triangles, so the numbering stays the
// same either way.
physics::CollisionMesh bandMesh(const TrackPath& path, float fromLateral, float toLateral, float height,
                                const std::vector<int>& points, bool farFace) {
  // On the left side the first offset is the far one: a band from -6 to -5 has its far face at -6,
  // while one from 5 to 6 has it at 6.
  const bool fromIsFar = std::abs(fromLateral) > std::abs(toLateral);
  physics::CollisionMesh mesh;
  for (const int i : points) {
    const glm::vec3 inner = offsetAt(path, i, fromLateral), outer = offsetAt(path, i, toLateral);
    const glm::vec3 up(0.0f, height, 0.0f);
    mesh.vertices.insert(mesh.vertices.end(), {inner, inner + up, outer + up, outer});
  }
  for (std::size_t k = 0; k + 1 < points.size(); ++k) {
    const auto a = static_cast<std::uint32_t>(4 * k), b = a + 4;
    if (farFace || !fromIsFar) appendQuad(mesh, a, b, b + 1, a + 1);  // the face at fromLateral
    appendQuad(mesh, a + 1, b + 1, b + 2, a + 2);                     // top
    if (farFace || fromIsFar) appendQuad(mesh, a + 2, b + 2, b + 3, a + 3);
  }
  return mesh;
}

// Walks forward greedily from the last kept point, stretching a chord for as long as the points
// under it stay close. Both edges are tested, because the outer and inner edge of a bend stray
// from their chords by different amounts.
std::vector<int> drawnPathPoints(const TrackPath& path, float fromLateral, float toLateral, int first, int count) {
  // Two and a half centimetres: on a gentle curve a chord that close is the arc to the eye (under a
  // pixel beyond a few metres) and saves most of the curve's points.
  constexpr float tolerance = 0.025f;
  const std::vector<int> all = everyPoint(path, first, count);
  const auto straight = [&](std::size_t from, std::size_t to) {
    for (const float lateral : {fromLateral, toLateral}) {
      const glm::vec3 a = offsetAt(path, all[from], lateral), b = offsetAt(path, all[to], lateral);
      for (std::size_t k = from + 1; k < to; ++k) {
        if (distanceToSegment(offsetAt(path, all[k], lateral), a, b) > tolerance) return false;
      }
    }
    return true;
  };
  std::vector<int> kept{all.front()};
  std::size_t anchor = 0;
  // Starts at 2 because a chord to the next point skips nothing. When the chord to k fails, k - 1
  // was the last end that passed, so it is kept and becomes the new anchor.
  for (std::size_t k = 2; k < all.size(); ++k) {
    if (straight(anchor, k)) continue;
    anchor = k - 1;
    kept.push_back(all[anchor]);
  }
  // The end is kept whatever its shape, so that neighbouring pieces still meet there.
  if (all.size() > 1) kept.push_back(all.back());
  return kept;
}

BuiltTrack buildTrack(engine::Engine& engine, const TrackData& data, engine::Transform* parent) {
  BuiltTrack built;
  engine::SceneObject& root = engine.createObject(data.name, parent);
  built.root = &root;
  built.track = &root.addComponent<Track>(data);
  const TrackPath& path = built.track->path();
  const float half = data.roadWidth * 0.5f;
  const TrackEdges& edges = data.edges;
  const float wallFrom = data.wallOffset();
  const std::optional<BridgeSpan> span = bridgeSpanOf(data, path);

  engine::SceneObject& road = engine.createObject("Road", &root.transform());
  engine::SceneObject* kerbs = edges.kind == EdgeKind::Kerbs ? &engine.createObject("Kerbs", &root.transform()) : nullptr;
  engine::SceneObject& walls = engine.createObject("Walls", &root.transform());
  // In pieces of about a hundred metres, so that a car's body and wheels are tested against less
  // (much smaller pieces cost more in the broad phase than they save).
  const int n = path.segmentCount();
  // 150 segments give pieces of 64, 64 and 22. Each piece repeats the border point of the next, so
  // there is no gap between them.
  for (int first = 0, piece = 0; first < n; first += kPieceSegments, ++piece) {
    const int count = std::min(kPieceSegments, n - first);
    const std::string suffix = " " + std::to_string(piece);
    physics::CollisionMesh roadMesh, kerbMesh, wallMesh;
    // A piece touched by the bridge may fall into several runs, which are merged into one mesh.
    // Runs are appended separately so that no quad bridges the gap.
    for (const auto& [from, segments] : runsOffSpan(first, count, span)) {
      appendMesh(roadMesh, stripMesh(path, -half, half, 0.0f, from, segments));
      if (kerbs != nullptr) {
        appendMesh(kerbMesh, bandMesh(path, -half - edges.kerbWidth, -half, edges.kerbHeight, from, segments));
        appendMesh(kerbMesh, bandMesh(path, half, half + edges.kerbWidth, edges.kerbHeight, from, segments));
      }
      // The walls' near faces stand exactly at the wall offset and their thickness grows outwards,
      // so it takes nothing from the drivable width.
      appendMesh(wallMesh, bandMesh(path, -wallFrom - edges.thickness, -wallFrom, edges.height, from, segments));
      appendMesh(wallMesh, bandMesh(path, wallFrom, wallFrom + edges.thickness, edges.height, from, segments));
    }
    built.road.push_back(std::make_shared<const physics::CollisionMesh>(std::move(roadMesh)));
    meshObject(engine, road.transform(), "Road" + suffix, KitLayers::road, built.road.back());
    if (kerbs != nullptr) {
      built.kerbs.push_back(std::make_shared<const physics::CollisionMesh>(std::move(kerbMesh)));
      meshObject(engine, kerbs->transform(), "Kerbs" + suffix, KitLayers::road, built.kerbs.back());
    }
    built.walls.push_back(std::make_shared<const physics::CollisionMesh>(std::move(wallMesh)));
  }
  for (std::size_t i = 0; i < built.walls.size(); ++i) {
    meshObject(engine, walls.transform(), "Walls " + std::to_string(i), KitLayers::walls, built.walls[i]);
  }

  // A flat mesh rather than a box: wheel rays that reach past the road meet two triangles, which
  // is much cheaper than a cast against a box.
  glm::vec3 low(1e9f), high(-1e9f);
  // Only x and z of this box are used; the ground's height is fixed, whatever the height of the
  // path points.
  for (const glm::vec3& p : path.points()) {
    low = glm::min(low, p);
    high = glm::max(high, p);
  }
  low -= glm::vec3(kGroundMargin);
  high += glm::vec3(kGroundMargin);
  physics::CollisionMesh ground;
  ground.vertices = {{low.x, kGroundTop, low.z}, {high.x, kGroundTop, low.z}, {high.x, kGroundTop, high.z},
                     {low.x, kGroundTop, high.z}};
  // Corner order 0, 3, 2, 1 makes the plane face up, like the road strip.
  appendQuad(ground, 0, 3, 2, 1);
  built.ground = std::make_shared<const physics::CollisionMesh>(std::move(ground));
  meshObject(engine, root.transform(), "Ground", KitLayers::brakingGround, built.ground);

  engine::SceneObject& line = engine.createObject("StartFinish", &root.transform());
  line.transform().setPositionAndRotation(path.pointAt(0.0f), facing(path.tangentAt(0.0f)));

  engine::SceneObject& grid = engine.createObject("Grid", &root.transform());
  const std::vector<GridSlot> slots = gridSlots(data, path);
  for (std::size_t i = 0; i < slots.size(); ++i) {
    engine::SceneObject& slot = engine.createObject("CarPosition " + std::to_string(i), &grid.transform());
    slot.transform().setPositionAndRotation(slots[i].position, facing(slots[i].forward));
    built.gridSlots.push_back(&slot.transform());
  }

  // Other tracks stop here with the city fields of the result at their defaults.
  if (data.city == CityStyle::None) return built;
  built.style = data.city;
  buildPlaces(engine, data, path, built);
  buildSideStreets(engine, data, built);
  // The same span that cut the gap in road and walls goes to the deck, so the two match.
  if (span) buildBridge(engine, data, path, *span, built);
  return built;
}

}  // namespace kit
