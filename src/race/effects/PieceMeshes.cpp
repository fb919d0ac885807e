/*
 * Builds each shape on its first request and returns that same mesh afterwards, so pools share the
 * geometry.
 */
#include "race/effects/PieceMeshes.h"

#include "platform/engine/media/MeshPrimitives.h"

namespace raceeffects {

const engine::MeshPtr& cubePiece() {
  static const engine::MeshPtr mesh = engine::meshes::box({1.0f, 1.0f, 1.0f});
  return mesh;
}

const engine::MeshPtr& ballPiece() {
  static const engine::MeshPtr mesh = engine::meshes::sphere(0.5f, 8, 5);
  return mesh;
}

}  // namespace raceeffects
