#pragma once
// Turns a track's data into scene objects under one root named after the track:
//   the Track behaviour (on the root),
//   "Road"          pieces "Road 0".. of the road strip's collider (road layer),
//   "Ground"        a wide flat plane just below the road (braking-ground layer),
//   "Kerbs"         pieces of kerb strips at the road's edges (kerbs tracks, road layer),
//   "Walls"         pieces of the walls, or of the barriers beyond the run-off (walls layer),
//   "StartFinish"   on the line, facing the driving direction,
//   "Grid"          with children "CarPosition 0".. in grid order.
// A city track (one with a "city") also gets its places, empty scene objects on the road surface
// (y = 0) facing the way the cars go, unless said otherwise:
//   "Checkpoint"                      the half-lap checkpoint,
//   "BlockerBefore", "BlockerAfter"   the blockers before and after the line,
//   "PrizeBoxes/PrizeBox i"           every box of every row, rows in order,
//   "CoinLines/CoinLine i/Coin j",
//   "TrafficLoops/Loop i/Point j"     closed loops (the last point leads to the first), each point
//                                     facing the next,
//   "PedestrianPaths/Path i/Point j"  on the ground off the road, each point facing the next (a
//                                     walker there walks towards it),
//   "IntroPath/Point j"               the fly-by's way points above the track, each looking at its
//                                     child "Target" on the road,
//   "SideStreets/Street i"            the traffic loops' own streets (road layer),
//   "Bridge" with "Deck"              where the track has one: the bridge's middle; the deck carries
//                                     the span's road and railings (the road and walls leave a gap
//                                     there), so whatever moves the deck moves the span.
// The pieces collide; their meshes are kept on the result, and kit::dressTrack (TrackVisuals.h)
// draws them.
#include <memory>
#include <vector>

#include "platform/kit/CityStyle.h"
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

  // City tracks only (see above); empty or null otherwise.
  CityStyle style = CityStyle::None;
  engine::Transform* checkpoint = nullptr;
  engine::Transform* blockerBefore = nullptr;
  engine::Transform* blockerAfter = nullptr;
  std::vector<engine::Transform*> prizeBoxes;
  std::vector<std::vector<engine::Transform*>> coinLines;
  std::vector<std::vector<engine::Transform*>> trafficLoops;
  std::vector<std::vector<engine::Transform*>> pedestrianPaths;
  std::vector<engine::Transform*> introPath;
  Meshes sideStreets;  // mesh i is "SideStreets/Street i"'s
  engine::Transform* bridge = nullptr;
  engine::Transform* bridgeDeck = nullptr;
  float bridgeLength = 0.0f;  // along the road, the span the deck carries
  // In the deck's own space.
  std::shared_ptr<const physics::CollisionMesh> bridgeRoad;
  std::shared_ptr<const physics::CollisionMesh> bridgeRailings;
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

// The same through the given path points in order (two or more), each joined to the next; a
// drawn band may leave out its face further from the centre line (a kerb's, which looks away from
// the road and is lower than a pixel from where it could show).
physics::CollisionMesh stripMesh(const TrackPath& path, float fromLateral, float toLateral, float height,
                                 const std::vector<int>& points);
physics::CollisionMesh bandMesh(const TrackPath& path, float fromLateral, float toLateral, float height,
                                const std::vector<int>& points, bool farFace = true);

// The path points from `first` over `count` segments that a drawn strip between the two offsets
// needs: the ends and each point where an edge bends; points on a straight stretch or a gentle
// curve (each within 2.5 cm of the chord between its neighbours that are kept) are left out, so a
// straight costs one quad instead of one a segment. Collision meshes keep every point.
std::vector<int> drawnPathPoints(const TrackPath& path, float fromLateral, float toLateral, int first, int count);

}  // namespace kit
