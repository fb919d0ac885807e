/*
 * Builds the side streets and the bridge of a track as collision meshes on scene objects, and
 * keeps those meshes in the BuiltTrack. Both builders hang their objects under built.root, which
 * must exist before they run. Street meshes are used as the strip builder returns them, while the
 * bridge has a frame of its own at the middle of its span, so its meshes are converted into that
 * frame.
 */
#include <string>

#include <glm/mat4x4.hpp>

#include "platform/engine/Engine.h"
#include "platform/kit/KitLayers.h"
#include "platform/kit/TrackBuildParts.h"
#include "platform/kit/TrackBuilder.h"
#include "platform/kit/TrackPlaceLayout.h"
#include "platform/physics/MeshCollider.h"

namespace kit {
namespace {

// Expects vertices in world space. The mesh is taken by value, so the caller's own copy is
// untouched; w = 1 makes the object's position count, not just its rotation.
physics::CollisionMesh inSpaceOf(const engine::Transform& object, physics::CollisionMesh mesh) {
  const glm::mat4 toLocal = object.worldToLocalMatrix();
  for (glm::vec3& v : mesh.vertices) v = glm::vec3(toLocal * glm::vec4(v, 1.0f));
  return mesh;
}

}  // namespace

void buildSideStreets(engine::Engine& engine, const TrackData& data, BuiltTrack& built) {
  engine::Transform& streets = engine.createObject("SideStreets", &built.root->transform()).transform();
  for (const TrafficLoopData& loop : data.places.trafficLoops) {
    if (!loop.street) continue;
    const TrackPath street = sideStreetPath(*loop.street);
    // The strip runs half the width to either side of the centre line: a width of 8 gives -4 to 4.
    const float half = 0.5f * loop.street->width;
    built.sideStreets.push_back(
        std::make_shared<const physics::CollisionMesh>(stripMesh(street, -half, half, 0.0f, 0, street.segmentCount())));
    // The number counts streets, not loops: if only loops 0 and 2 have a street, they become
    // "Street 0" and "Street 1".
    meshObject(engine, streets, "Street " + std::to_string(built.sideStreets.size() - 1), KitLayers::road,
               built.sideStreets.back());
  }
}

void buildBridge(engine::Engine& engine, const TrackData& data, const TrackPath& path, const BridgeSpan& span,
                 BuiltTrack& built) {
  const PlaceFrame middle = roadFrame(path, span.middle(), 0.0f);
  engine::Transform& bridge = engine.createObject("Bridge", &built.root->transform()).transform();
  // The bridge must be placed before inSpaceOf reads the deck's matrix below; otherwise the
  // vertices would be converted for the wrong place and shift when the bridge moves.
  bridge.setPositionAndRotation(middle.position, facing(middle.forward));
  engine::SceneObject& deck = engine.createObject("Deck", &bridge);
  built.bridge = &bridge;
  built.bridgeDeck = &deck.transform();
  built.bridgeLength = span.length();

  // The deck reaches to its railings (over the kerbs and run-off of a kerbs track too).
  const float wallFrom = data.wallOffset(), outer = data.barrierOffset();
  built.bridgeRoad = std::make_shared<const physics::CollisionMesh>(
      inSpaceOf(deck.transform(), stripMesh(path, -wallFrom, wallFrom, 0.0f, span.first, span.count)));
  // Both railings, one on each side between the wall and barrier offsets, are joined into a single
  // mesh.
  physics::CollisionMesh railings = bandMesh(path, -outer, -wallFrom, data.edges.height, span.first, span.count);
  appendMesh(railings, bandMesh(path, wallFrom, outer, data.edges.height, span.first, span.count));
  built.bridgeRailings = std::make_shared<const physics::CollisionMesh>(inSpaceOf(deck.transform(), std::move(railings)));

  // The deck carries the road collider itself; the railings need a child object because they sit
  // on another layer.
  deck.setLayer(KitLayers::road);
  deck.addComponent<physics::MeshCollider>().sharedMesh = built.bridgeRoad;
  meshObject(engine, deck.transform(), "Railings", KitLayers::walls, built.bridgeRailings);
}

}  // namespace kit
