#pragma once
// The order a camera draws its meshes in: the opaque ones nearest first, so that the depth test
// turns away the hidden pixels of farther meshes before they are lit (the software renderer shades
// only what passes it); the transparent ones stay after them in the frame's far-to-near order.
#include <cstddef>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/frontend/FrameScene.h"

namespace frontend {

// `order` holds indices into `draws` (opaque before transparent, as the frame keeps them); the
// opaque ones are sorted by the distance from `eye` to the centre of their placed bounding box,
// ties keeping their order.
void sortOpaqueNearestFirst(const std::vector<MeshDraw>& draws, glm::vec3 eye, std::vector<std::size_t>& order);

}  // namespace frontend
