#pragma once
// Small helpers for the kit's looks: a plain lit material of one colour, and a mesh shown on a
// scene object (a mesh filter and a mesh renderer).
#include <string>
#include <vector>

#include "platform/engine/media/Material.h"
#include "platform/engine/media/Mesh.h"
#include "platform/physics/PhysicsTypes.h"

namespace engine {
class Engine;
class SceneObject;
class Transform;
}  // namespace engine

namespace kit {

engine::MaterialPtr plainMaterial(std::string name, engine::Color color, float smoothness = 0.2f);

// Gives the object a mesh filter and an enabled mesh renderer (its own, when it has them already)
// showing the mesh in the material.
void showMesh(engine::SceneObject& object, engine::MeshPtr mesh, engine::MaterialPtr material);
// A new child of parent at its parent's origin that shows the mesh.
// Shows a flat-shaded copy of the collision mesh the object collides with (or is given).
void showFlat(engine::SceneObject& object, const physics::CollisionMesh& mesh, engine::MaterialPtr material);
// Child i of the holder shows mesh i flat-shaded (pieces of road, walls, side streets).
void showPieces(engine::Transform* holder, const std::vector<std::shared_ptr<const physics::CollisionMesh>>& meshes,
                const engine::MaterialPtr& material);
engine::SceneObject& meshChild(engine::Engine& engine, engine::Transform& parent, const std::string& name,
                               engine::MeshPtr mesh, engine::MaterialPtr material);

}  // namespace kit
