#pragma once
// The dark oval a car's shadow is drawn with, one metre across each way and facing up: the race's
// ground shadow and the level stand-in carried under a car when shadows are off share it.
#include "platform/engine/media/Material.h"
#include "platform/engine/media/Mesh.h"

namespace raceeffects {

const engine::MeshPtr& shadowPatchMesh();
const engine::MaterialPtr& shadowPatchMaterial();

}  // namespace raceeffects
