#pragma once
// Big meshes (a whole track's road, a district's houses) reach far beyond the view, so leaving out
// whole meshes still sends most of their triangles to the rasteriser, whose setup of each triangle
// runs on one thread. Such a mesh is cut into runs of consecutive triangles, each with its own
// bounding box; a camera then draws only the runs it may see. Meshes are built piece by piece, so
// consecutive triangles lie close together; the triangles drawn keep their order, so the picture
// is the same.
#include <cstddef>
#include <cstdint>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "platform/engine/media/Mesh.h"

namespace frontend {

struct IndexRun {
  std::size_t firstIndex = 0;
  std::size_t indexCount = 0;
  engine::Bounds bounds;  // in the mesh's own space
};

// Triangles per run: small enough to leave most of a track out, large enough that the boxes cost
// little to test.
inline constexpr std::size_t trianglesPerRun = 128;

// The runs of a mesh's triangle list (three indices a triangle): one run for a small mesh.
std::vector<IndexRun> splitIntoRuns(const std::vector<glm::vec3>& vertices, const std::vector<std::uint32_t>& triangles,
                                    std::size_t perRun = trianglesPerRun);

// The index ranges of the runs the camera may see, neighbouring ones joined: (first index, count)
// pairs appended to `ranges`.
struct IndexRange {
  std::size_t firstIndex = 0;
  std::size_t indexCount = 0;
};
void visibleRanges(const glm::mat4& viewProjection, const glm::mat4& model, const std::vector<IndexRun>& runs,
                   std::vector<IndexRange>& ranges);

}  // namespace frontend
