// Big meshes cut into runs of consecutive triangles, and the runs a camera draws.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/frontend/MeshRuns.h"

namespace {

// A strip of ten 1 m road squares along +x at z = 10 (two triangles each), as a track's road is
// built square after square.
struct Strip {
  std::vector<glm::vec3> vertices;
  std::vector<std::uint32_t> triangles;
};
Strip roadStrip(float from, int squares) {
  Strip strip;
  for (int i = 0; i < squares; ++i) {
    const auto first = static_cast<std::uint32_t>(strip.vertices.size());
    const float x = from + static_cast<float>(i);
    strip.vertices.insert(strip.vertices.end(), {{x, 0.0f, 9.5f}, {x, 0.0f, 10.5f}, {x + 1.0f, 0.0f, 10.5f}, {x + 1.0f, 0.0f, 9.5f}});
    strip.triangles.insert(strip.triangles.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
  return strip;
}

TEST(MeshRuns, RunsCoverEveryTriangleInOrderWithTheBoxesOfTheirOwnCorners) {
  const Strip strip = roadStrip(0.0f, 10);
  const auto runs = frontend::splitIntoRuns(strip.vertices, strip.triangles, 4);  // two squares a run
  ASSERT_EQ(runs.size(), 5u);
  for (std::size_t i = 0; i < runs.size(); ++i) {
    EXPECT_EQ(runs[i].firstIndex, i * 12);
    EXPECT_EQ(runs[i].indexCount, 12u);
    EXPECT_FLOAT_EQ(runs[i].bounds.min().x, 2.0f * static_cast<float>(i));
    EXPECT_FLOAT_EQ(runs[i].bounds.max().x, 2.0f * static_cast<float>(i) + 2.0f);
    EXPECT_FLOAT_EQ(runs[i].bounds.min().z, 9.5f);
    EXPECT_FLOAT_EQ(runs[i].bounds.max().z, 10.5f);
  }
  // A last run shorter than the others; a small mesh is one run.
  EXPECT_EQ(frontend::splitIntoRuns(strip.vertices, strip.triangles, 6).back().indexCount, 2u * 3u);
  EXPECT_EQ(frontend::splitIntoRuns(strip.vertices, strip.triangles).size(), 1u);
}

TEST(MeshRuns, ACameraDrawsOnlyTheRunsItMaySeeWithNeighboursJoined) {
  // The eye at the origin looks along +z; at 10 m it sees about 10 m to either side.
  const glm::mat4 eye = glm::perspectiveLH_NO(glm::radians(60.0f), 16.0f / 9.0f, 0.3f, 1000.0f);
  const Strip strip = roadStrip(-40.0f, 80);  // x from -40 to 40
  const auto runs = frontend::splitIntoRuns(strip.vertices, strip.triangles, 4);
  std::vector<frontend::IndexRange> ranges;
  frontend::visibleRanges(eye, glm::mat4(1.0f), runs, ranges);
  ASSERT_EQ(ranges.size(), 1u);
  // Squares from x = -12 to 12 reach into the view (12 runs of two squares each), no others.
  EXPECT_EQ(ranges[0].firstIndex, 14u * 12u);
  EXPECT_EQ(ranges[0].indexCount, 12u * 12u);

  // Pieces of five squares at x = -8, 100 and 3, the middle one far to the right: its run is left
  // out, so the two in view are drawn as two ranges.
  ranges.clear();
  Strip pieces;
  for (const float from : {-8.0f, 100.0f, 3.0f}) {
    const Strip piece = roadStrip(from, 5);
    const auto offset = static_cast<std::uint32_t>(pieces.vertices.size());
    pieces.vertices.insert(pieces.vertices.end(), piece.vertices.begin(), piece.vertices.end());
    for (const std::uint32_t i : piece.triangles) pieces.triangles.push_back(i + offset);
  }
  frontend::visibleRanges(eye, glm::mat4(1.0f), frontend::splitIntoRuns(pieces.vertices, pieces.triangles, 10), ranges);
  ASSERT_EQ(ranges.size(), 2u);
  EXPECT_EQ(ranges[0].firstIndex, 0u);
  EXPECT_EQ(ranges[0].indexCount, 30u);
  EXPECT_EQ(ranges[1].firstIndex, 60u);
  EXPECT_EQ(ranges[1].indexCount, 30u);

  // Wholly out of view: nothing to draw; one run is the whole mesh (its box is the caller's test).
  ranges.clear();
  frontend::visibleRanges(eye, glm::translate(glm::mat4(1.0f), {0.0f, 0.0f, -50.0f}), runs, ranges);
  EXPECT_TRUE(ranges.empty());
  const Strip small = roadStrip(-40.0f, 10);
  frontend::visibleRanges(eye, glm::translate(glm::mat4(1.0f), {0.0f, 0.0f, -50.0f}),
                          frontend::splitIntoRuns(small.vertices, small.triangles), ranges);
  ASSERT_EQ(ranges.size(), 1u);
  EXPECT_EQ(ranges[0].indexCount, small.triangles.size());
}

}  // namespace
