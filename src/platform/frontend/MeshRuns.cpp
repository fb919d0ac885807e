/*
 * Cuts a triangle list into runs with bounding boxes, then picks the runs a camera may see. The
 * runs cover the list in order without gaps, which lets visibleRanges join neighbours into fewer
 * draws.
 */
#include "platform/frontend/MeshRuns.h"

#include <algorithm>

#include <glm/common.hpp>

#include "platform/frontend/ViewCulling.h"

namespace frontend {

std::vector<IndexRun> splitIntoRuns(const std::vector<glm::vec3>& vertices, const std::vector<std::uint32_t>& triangles,
                                    std::size_t perRun) {
  std::vector<IndexRun> runs;
  // Whole triangles only, and at least one. With 128 per run, 300 triangles (900 indices) give
  // runs of 384, 384 and 132.
  const std::size_t runIndices = std::max<std::size_t>(1, perRun) * 3;
  for (std::size_t first = 0; first < triangles.size(); first += runIndices) {
    const std::size_t count = std::min(runIndices, triangles.size() - first);
    glm::vec3 lo{0.0f};
    glm::vec3 hi{0.0f};
    bool any = false;
    for (std::size_t i = first; i < first + count; ++i) {
      if (triangles[i] >= vertices.size()) continue;  // the GPU reads nothing useful there either
      const glm::vec3 p = vertices[triangles[i]];
      lo = any ? glm::min(lo, p) : p;
      hi = any ? glm::max(hi, p) : p;
      any = true;
    }
    // The box is stored as centre and half size; a run without a valid index gets an empty box at
    // the origin.
    runs.push_back({first, count, {(lo + hi) * 0.5f, (hi - lo) * 0.5f}});
  }
  return runs;
}

void visibleRanges(const glm::mat4& viewProjection, const glm::mat4& model, const std::vector<IndexRun>& runs,
                   std::vector<IndexRange>& ranges) {
  // One run: the whole mesh, whose box the caller has already tested.
  if (runs.size() == 1) {
    ranges.push_back({runs.front().firstIndex, runs.front().indexCount});
    return;
  }
  const std::size_t before = ranges.size();
  for (const IndexRun& run : runs) {
    if (!mayBeSeen(viewProjection, model, run.bounds)) continue;
    // Only ranges added by this call are joined, since earlier entries may belong to another mesh.
    // Visible runs at 0 and 384, each 384 long, become one range of 768.
    if (ranges.size() > before && ranges.back().firstIndex + ranges.back().indexCount == run.firstIndex) {
      ranges.back().indexCount += run.indexCount;
    } else {
      ranges.push_back({run.firstIndex, run.indexCount});
    }
  }
}

}  // namespace frontend
