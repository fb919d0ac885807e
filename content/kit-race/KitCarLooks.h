#pragma once
// The drawn parts of a kit car: the body to paint, a glasshouse on it and, on every wheel's model
// (which the car controller poses where the physics wheel is each frame), a tyre and a hub with a
// spoke, so that turning and rolling wheels show.
#include <glm/vec3.hpp>

#include "platform/engine/media/Material.h"
#include "platform/engine/media/Mesh.h"

namespace engine {
class Engine;
class SceneObject;
class Transform;
}  // namespace engine
namespace kit {
struct CarData;
}

namespace kitrace {

// The body's box (the collider's size) with its corners cut narrower over the wheels, so that the
// wheels show beside the nose and the tail.
engine::MeshPtr bodyMesh(const kit::CarData& rule);
// The glasshouse and the wheels' tyres and hubs.
void dressCar(engine::Engine& engine, engine::SceneObject& car, const kit::CarData& rule);

inline constexpr float tyreWidth = 0.26f;
// A tyre and a hub on a wheel's model, centred `offset` away from it in the model's own axes (its
// x axis is the axle).
void dressWheel(engine::Engine& engine, engine::Transform& model, float radius, float width = tyreWidth,
                glm::vec3 offset = glm::vec3(0.0f));
// The paint every car's body shares; painters lay their colours over it.
const engine::MaterialPtr& carPaintMaterial();
// Shows the mesh on the object in the cars' shared paint, with a painter that lays a colour preset
// over it (race::SetColorForMaskMaterial).
void showPainted(engine::SceneObject& object, engine::MeshPtr mesh);

}  // namespace kitrace
