#pragma once
// Turns a track's data into scene objects under one root named after the track:
//   the Track behaviour (on the root),
//   "Road"          pieces "Road 0".. of the road strip's collider (road layer),
//   "Ground"        a wide flat plane just below the road (braking-ground layer),
//   "Kerbs"         pieces of kerb strips at the road's edges (kerbs tracks, road layer),
//   "Walls"         pieces of the walls, or of the barriers beyond the run-off (walls layer),
//   "StartFinish"   on the line, facing the driving direction,
//   "Grid"          with children "CarPosition 0".. in grid order.
// The pieces collide; their meshes are kept on the result, and kit::dressTrack (TrackVisuals.h)
// draws them.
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
  using Meshes = std::vector<std::shared_ptr<const physics::CollisionMesh>>;
  Meshes road;
  Meshes kerbs;  // none for walled tracks
  Meshes walls;
  std::shared_ptr<const physics::CollisionMesh> ground;
};

// Builds in the active scene (or under parent).
BuiltTrack buildTrack(engine::Engine& engine, const TrackData& data, engine::Transform* parent = nullptr);

// A strip of quads between two offsets from the centre line (lateral, positive right), at a height,
// over `count` segments from path point `first`.
physics::CollisionMesh stripMesh(const TrackPath& path, float fromLateral, float toLateral, float height, int first,
                                 int count);
// A band (inner face, top, outer face) standing on the ground between two offsets, likewise.
physics::CollisionMesh bandMesh(const TrackPath& path, float fromLateral, float toLateral, float height, int first,
                                int count);

}  // namespace kit
