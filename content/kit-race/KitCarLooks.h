#pragma once
// The drawn parts of a kit car: the body to paint, a glasshouse on it and, on every wheel's model
// (which the car controller poses where the physics wheel is each frame), a tyre and a hub with a
// spoke, so that turning and rolling wheels show.
#include "platform/engine/media/Mesh.h"

namespace engine {
class Engine;
class SceneObject;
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

}  // namespace kitrace
