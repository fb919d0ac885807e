#pragma once
// The shapes effect pieces are drawn with, shared by every pool: a unit cube (sparks, debris) and a
// low sphere a metre across (smoke, fire), so a piece's scale is its size in metres.
#include "platform/engine/media/Mesh.h"

namespace raceeffects {

const engine::MeshPtr& cubePiece();
const engine::MeshPtr& ballPiece();

}  // namespace raceeffects
