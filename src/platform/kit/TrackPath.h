#pragma once
// The centre line of a closed circuit as a dense loop of points on the ground (y = 0), in driving
// order. Distances run from point 0 along the loop and wrap at the length. Positioning and the
// AI drivers measure against it; the track builder lays the road along it.
#include <vector>

#include <glm/vec3.hpp>

namespace kit {

class TrackPath {
 public:
  struct Projection {
    float distance = 0.0f;  // along the loop, [0, length)
    float lateral = 0.0f;   // signed offset from the centre line, positive to the right
    int segment = 0;        // the segment the position projects onto
    glm::vec3 point{0.0f};  // the nearest point on the centre line
  };

  // Repeated neighbours are dropped; fewer than three distinct points is a DataError.
  explicit TrackPath(std::vector<glm::vec3> points);

  float length() const noexcept { return length_; }
  int segmentCount() const noexcept { return static_cast<int>(points_.size()); }
  const std::vector<glm::vec3>& points() const noexcept { return points_; }
  float distanceOf(int point) const noexcept { return cumulative_[static_cast<std::size_t>(point)]; }

  float wrap(float distance) const noexcept;
  // Signed shortest way from a to b along the loop, in (-length/2, length/2].
  float delta(float from, float to) const noexcept;
  glm::vec3 pointAt(float distance) const noexcept;
  glm::vec3 tangentAt(float distance) const noexcept;  // unit, horizontal
  glm::vec3 rightAt(float distance) const noexcept;    // unit, horizontal
  // Change of heading per metre (1/radius), signed positive for right-hand bends; averaged over
  // the given window of metres around the distance.
  float curvatureAt(float distance, float window = 8.0f) const noexcept;

  // Nearest point of the whole loop.
  Projection project(glm::vec3 position) const noexcept;
  // Nearest point among the segments within `window` segments of `hint` (cheap per-step tracking).
  Projection project(glm::vec3 position, int hint, int window) const noexcept;

 private:
  int segmentAt(float distance) const noexcept;
  Projection projectOnto(glm::vec3 position, int segment) const noexcept;
  int next(int index) const noexcept { return index + 1 == segmentCount() ? 0 : index + 1; }

  std::vector<glm::vec3> points_;
  std::vector<float> cumulative_;  // distance at each point
  float length_ = 0.0f;
};

// A smooth closed loop through the way points (centripetal Catmull-Rom), sampled about every
// `spacing` metres.
std::vector<glm::vec3> smoothClosedLoop(const std::vector<glm::vec3>& wayPoints, float spacing);

}  // namespace kit
