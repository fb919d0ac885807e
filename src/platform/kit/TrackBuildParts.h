#pragma once
// The track builder's parts (TrackBuilder.h): what several of them share, and the city tracks'
// places, side streets and bridge.
#include <memory>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "platform/physics/PhysicsTypes.h"

namespace engine {
class Engine;
class SceneObject;
class Transform;
}  // namespace engine

namespace kit {

class TrackPath;
struct BridgeSpan;
struct BuiltTrack;
struct TrackData;

glm::quat facing(glm::vec3 forward);
engine::SceneObject& meshObject(engine::Engine& engine, engine::Transform& parent, const std::string& name, int layer,
                                std::shared_ptr<const physics::CollisionMesh> mesh);
void appendMesh(physics::CollisionMesh& into, const physics::CollisionMesh& from);

void buildPlaces(engine::Engine& engine, const TrackData& data, const TrackPath& path, BuiltTrack& built);
void buildSideStreets(engine::Engine& engine, const TrackData& data, BuiltTrack& built);
// The deck over the span, carrying the span's road and railings.
void buildBridge(engine::Engine& engine, const TrackData& data, const TrackPath& path, const BridgeSpan& span,
                 BuiltTrack& built);

}  // namespace kit
