#pragma once
// Turns a track's data into scene objects under one root named after the track:
//   the Track behaviour (on the root),
//   "Road"          the road strip's collider (road layer),
//   "Ground"        a wide slab just below the road (braking-ground layer),
//   "Kerbs"         kerb strips at the road's edges (kerbs tracks, road layer),
//   "Walls"         the walls, or the barriers beyond the run-off (walls layer),
//   "StartFinish"   on the line, facing the driving direction,
//   "Grid"          with children "CarPosition 0".. in grid order.
// The road, kerb and wall meshes are kept on the result for whoever draws them.
#include <memory>
#include <vector>

#include "platform/kit/TrackData.h"
#include "platform/physics/PhysicsTypes.h"

namespace engine {
class Engine;
class SceneObject;
class Transform;
}  // namespace engine

namespace kit {

class Track;

struct BuiltTrack {
  engine::SceneObject* root = nullptr;
  Track* track = nullptr;
  std::vector<engine::Transform*> gridSlots;
  std::shared_ptr<const physics::CollisionMesh> road;
  std::shared_ptr<const physics::CollisionMesh> kerbs;  // empty for walled tracks
  std::shared_ptr<const physics::CollisionMesh> walls;
};

// Builds in the active scene (or under parent).
BuiltTrack buildTrack(engine::Engine& engine, const TrackData& data, engine::Transform* parent = nullptr);

// A strip of quads between two offsets from the centre line (lateral, positive right), at a height.
physics::CollisionMesh stripMesh(const TrackPath& path, float fromLateral, float toLateral, float height);
// A closed band (inner face, outer face, top) standing on the ground between two offsets.
physics::CollisionMesh bandMesh(const TrackPath& path, float fromLateral, float toLateral, float height);

}  // namespace kit
