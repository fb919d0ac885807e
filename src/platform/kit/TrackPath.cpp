/*
 * Turns a list of points into a closed loop on the ground and answers where a distance along it
 * lies, which way the loop heads there, how sharply it bends and where a position falls beside it.
 * The constructor works out the start distance of each segment and the total length once, and the
 * queries just read them. Distances go through wrap and then segmentAt, so negative values and
 * several laps are accepted. Positions are measured against one segment at a time and the nearest
 * wins. smoothClosedLoop uses none of this state.
 */
#include "platform/kit/TrackPath.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

#include "platform/kit/DataError.h"

namespace kit {
namespace {

glm::vec3 flat(glm::vec3 v) { return {v.x, 0.0f, v.z}; }

// Measured from +z towards +x, so the angle grows when the direction turns right; the sign of
// curvatureAt rests on this.
float headingOf(glm::vec3 direction) { return std::atan2(direction.x, direction.z); }

// Headings of 3.0 and -3.0 differ by -6.0, which becomes 0.283: the short turn across the seam.
float wrapAngle(float radians) {
  constexpr float kPi = 3.14159265358979f;
  while (radians > kPi) radians -= 2.0f * kPi;
  while (radians <= -kPi) radians += 2.0f * kPi;
  return radians;
}

}  // namespace

TrackPath::TrackPath(std::vector<glm::vec3> points) {
  for (glm::vec3 p : points) {
    p = flat(p);
    // Compares with the last point kept, and the loop below does the same across the closing seam.
    // A zero-length segment would leave tangentAt normalising a zero vector.
    if (points_.empty() || glm::distance(points_.back(), p) > 1e-4f) points_.push_back(p);
  }
  while (points_.size() > 1 && glm::distance(points_.back(), points_.front()) <= 1e-4f) points_.pop_back();
  if (points_.size() < 3) throw DataError("a track path needs at least three distinct points");
  cumulative_.resize(points_.size());
  float total = 0.0f;
  for (int i = 0; i < segmentCount(); ++i) {
    // Holds where each segment starts. A square with 10 m sides gives 0, 10, 20, 30 and a length
    // of 40, as the closing segment counts too.
    cumulative_[static_cast<std::size_t>(i)] = total;
    total += glm::distance(points_[static_cast<std::size_t>(i)], points_[static_cast<std::size_t>(next(i))]);
  }
  length_ = total;
}

float TrackPath::wrap(float distance) const noexcept {
  float d = std::fmod(distance, length_);
  if (d < 0.0f) d += length_;
  // A tiny negative remainder plus the length can round to the length itself, which is outside the
  // range.
  return d >= length_ ? 0.0f : d;
}

float TrackPath::delta(float from, float to) const noexcept {
  float d = wrap(to - from);
  // On a 40 m loop, 5 to 35 wraps to 30 and becomes -10, while 35 to 5 gives 10.
  if (d > length_ * 0.5f) d -= length_;
  return d;
}

int TrackPath::segmentAt(float distance) const noexcept {
  const float d = wrap(distance);
  // Finds the first start beyond d and steps back one. The first start is 0 and d is not negative,
  // so the result is at least 0; a distance exactly on a point belongs to the segment that begins
  // there.
  const auto upper = std::upper_bound(cumulative_.begin(), cumulative_.end(), d);
  return static_cast<int>(upper - cumulative_.begin()) - 1;
}

glm::vec3 TrackPath::pointAt(float distance) const noexcept {
  const float d = wrap(distance);
  const int s = segmentAt(d);
  const glm::vec3 a = points_[static_cast<std::size_t>(s)];
  const glm::vec3 b = points_[static_cast<std::size_t>(next(s))];
  const float span = glm::distance(a, b);
  const float t = span > 0.0f ? (d - cumulative_[static_cast<std::size_t>(s)]) / span : 0.0f;
  return a + (b - a) * t;
}

glm::vec3 TrackPath::tangentAt(float distance) const noexcept {
  const int s = segmentAt(distance);
  return glm::normalize(points_[static_cast<std::size_t>(next(s))] - points_[static_cast<std::size_t>(s)]);
}

glm::vec3 TrackPath::rightAt(float distance) const noexcept {
  const glm::vec3 t = tangentAt(distance);
  return {t.z, 0.0f, -t.x};
}

float TrackPath::curvatureAt(float distance, float window) const noexcept {
  // The floor of half a metre keeps the division below away from zero. A quarter turn inside 8 m
  // gives 1.571 / 8 = 0.196, a radius of about 5 m.
  const float half = std::max(window, 0.5f) * 0.5f;
  const float before = headingOf(tangentAt(distance - half));
  const float after = headingOf(tangentAt(distance + half));
  return wrapAngle(after - before) / (2.0f * half);
}

TrackPath::Projection TrackPath::projectOnto(glm::vec3 position, int segment) const noexcept {
  const glm::vec3 p = flat(position);
  const glm::vec3 a = points_[static_cast<std::size_t>(segment)];
  const glm::vec3 b = points_[static_cast<std::size_t>(next(segment))];
  const glm::vec3 ab = b - a;
  const float span2 = glm::dot(ab, ab);
  const float t = span2 > 0.0f ? std::clamp(glm::dot(p - a, ab) / span2, 0.0f, 1.0f) : 0.0f;
  Projection out;
  out.segment = segment;
  out.point = a + ab * t;
  // The end of the last segment equals the length, so it must wrap to 0.
  out.distance = wrap(cumulative_[static_cast<std::size_t>(segment)] + std::sqrt(span2) * t);
  const glm::vec3 right = span2 > 0.0f ? glm::vec3(ab.z, 0.0f, -ab.x) / std::sqrt(span2) : glm::vec3(0.0f);
  out.lateral = glm::dot(p - out.point, right);
  return out;
}

TrackPath::Projection TrackPath::project(glm::vec3 position) const noexcept {
  return project(position, 0, segmentCount());
}

TrackPath::Projection TrackPath::project(glm::vec3 position, int hint, int window) const noexcept {
  const int count = segmentCount();
  // Half the count each way covers the loop. With six segments the opposite one is visited twice,
  // which the strict comparison below makes harmless.
  window = std::clamp(window, 0, count / 2);
  Projection best;
  float bestDistance = std::numeric_limits<float>::max();
  const glm::vec3 p = flat(position);
  for (int k = -window; k <= window; ++k) {
    // The remainder of a negative number is negative in C++: -2 of 6 stays -2, and adding 6 gives
    // 4.
    const int s = ((hint + k) % count + count) % count;
    const Projection candidate = projectOnto(position, s);
    const glm::vec3 offset = p - candidate.point;
    const float d2 = glm::dot(offset, offset);
    if (d2 < bestDistance) {
      bestDistance = d2;
      best = candidate;
    }
  }
  return best;
}

std::vector<glm::vec3> smoothClosedLoop(const std::vector<glm::vec3>& wayPoints, float spacing) {
  const std::size_t n = wayPoints.size();
  if (n < 3) return wayPoints;
  spacing = std::max(spacing, 0.1f);
  std::vector<glm::vec3> out;
  auto at = [&](std::size_t i) { return flat(wayPoints[i % n]); };
  for (std::size_t i = 0; i < n; ++i) {
    const glm::vec3 p0 = at(i + n - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
    // Centripetal parameterisation keeps the curve from looping at uneven point spacing.
    auto knot = [](glm::vec3 a, glm::vec3 b) { return std::max(std::sqrt(glm::distance(a, b)), 1e-3f); };
    // The floor in knot keeps these values strictly rising, so repeated way points cannot cause a
    // division by zero.
    const float t0 = 0.0f, t1 = t0 + knot(p0, p1), t2 = t1 + knot(p1, p2), t3 = t2 + knot(p2, p3);
    const int steps = std::max(1, static_cast<int>(std::ceil(glm::distance(p1, p2) / spacing)));
    // Stops short of p2, which the next span emits as its own start, so no way point is doubled.
    for (int s = 0; s < steps; ++s) {
      const float t = t1 + (t2 - t1) * static_cast<float>(s) / static_cast<float>(steps);
      const glm::vec3 a1 = (t1 - t) / (t1 - t0) * p0 + (t - t0) / (t1 - t0) * p1;
      const glm::vec3 a2 = (t2 - t) / (t2 - t1) * p1 + (t - t1) / (t2 - t1) * p2;
      const glm::vec3 a3 = (t3 - t) / (t3 - t2) * p2 + (t - t2) / (t3 - t2) * p3;
      const glm::vec3 b1 = (t2 - t) / (t2 - t0) * a1 + (t - t0) / (t2 - t0) * a2;
      const glm::vec3 b2 = (t3 - t) / (t3 - t1) * a2 + (t - t1) / (t3 - t1) * a3;
      out.push_back((t2 - t) / (t2 - t1) * b1 + (t - t1) / (t2 - t1) * b2);
    }
  }
  return out;
}

}  // namespace kit
