#pragma once
// Leaves out of a camera's drawing the meshes it cannot see: a mesh is skipped when the eight
// corners of its bounding box, placed by its model matrix, all lie beyond one side of the view
// (left, right, below, above, before the near plane or past the far one). The test only ever keeps
// too much, never too little: a box across a corner of the view is kept.
#include <glm/mat4x4.hpp>

#include "platform/engine/media/Mesh.h"

namespace frontend {

bool mayBeSeen(const glm::mat4& viewProjection, const glm::mat4& model, const engine::Bounds& bounds);

}  // namespace frontend
