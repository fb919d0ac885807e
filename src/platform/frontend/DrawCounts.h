#pragma once
// What one frame asked of the GPU: draw calls and the triangles they drew (scene, colour grading
// and UI together), for the render benchmark.
namespace frontend {

struct DrawCounts {
  long drawCalls = 0;
  long triangles = 0;
  DrawCounts& operator+=(const DrawCounts& other) noexcept {
    drawCalls += other.drawCalls;
    triangles += other.triangles;
    return *this;
  }
};

}  // namespace frontend
