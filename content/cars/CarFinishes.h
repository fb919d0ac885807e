#pragma once
// The surfaces a car is drawn in; the materials are shared by every car. The paint is one shared
// material, which each car's painter colours.
#include "platform/engine/media/Material.h"
#include "platform/engine/media/Mesh.h"

namespace engine {
class SceneObject;
}

namespace garagecars {

enum class Finish { Paint, Glass, Trim, Steel, Chrome, Lamp, TailLamp, Rubber };

const engine::MaterialPtr& materialOf(Finish finish);

// Shows the mesh on the object in the shared paint, with a painter that lays a colour preset over
// it (race::SetColorForMaskMaterial).
void showPainted(engine::SceneObject& object, engine::MeshPtr mesh);

// The extras' steel out of ghost mode and in it (see-through).
inline const engine::Color steelColor{0.42f, 0.44f, 0.47f, 1.0f};
inline const engine::Color ghostedExtraColor{1.0f, 1.0f, 1.0f, 0.3f};

// The see-through looks of the power-ups.
const engine::MaterialPtr& ghostMaterial();
const engine::MaterialPtr& shieldMaterial();
const engine::MaterialPtr& flameMaterial();
const engine::MaterialPtr& boltMaterial();
const engine::MaterialPtr& oilMaterial();

}  // namespace garagecars
