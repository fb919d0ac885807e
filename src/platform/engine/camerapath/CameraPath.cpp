/*
 * Plays a camera move by turning elapsed game time into a point on a curve each frame and placing
 * the transform there. play() resets the clock, update() advances it, and both place the camera
 * through sample().
 */
#include "platform/engine/camerapath/CameraPath.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "platform/engine/Engine.h"

namespace engine {
namespace {

// Catmull-Rom through p1 .. p2, with p0 and p3 as the neighbours.
glm::vec3 catmullRom(glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, glm::vec3 p3, float t) {
  const float t2 = t * t;
  const float t3 = t2 * t;
  return 0.5f * ((2.0f * p1) + (-p0 + p2) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                 (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3);
}

}  // namespace

void CameraPath::start() {
  if (playOnStart) play();
}

void CameraPath::play() {
  elapsed_ = 0.0f;
  finished_ = false;
  // Without way points nothing plays and onEnded is not told.
  playing_ = !wayPoints.empty();
  if (playing_) place(sample(0.0f));
}

void CameraPath::update() {
  if (!playing_) return;
  elapsed_ += engine().time().deltaTime();
  place(sample(elapsed_));
  if (elapsed_ + 1e-5f >= playTime) {
    // The flags are set before the event, so a listener can call play() again and have it last.
    playing_ = false;
    finished_ = true;
    onEnded_.invoke();
  }
}

CameraWayPoint CameraPath::sample(float seconds) const {
  if (wayPoints.empty()) return {};
  const std::size_t segments = wayPoints.size() - 1;
  if (segments == 0 || playTime <= 0.0f) return wayPoints.back();
  // With 5 points and a playTime of 10, second 6 gives 0.6 * 4 = 2.4: segment 2, t 0.4.
  const float along = std::clamp(seconds / playTime, 0.0f, 1.0f) * static_cast<float>(segments);
  // At the very end this keeps the last segment with t = 1.
  const std::size_t i = std::min(static_cast<std::size_t>(along), segments - 1);
  const float t = along - static_cast<float>(i);
  const auto at = [&](std::ptrdiff_t k) -> const CameraWayPoint& {
    // The end points stand in for their missing neighbours.
    return wayPoints[static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(k, 0, static_cast<std::ptrdiff_t>(segments)))];
  };
  const auto k = static_cast<std::ptrdiff_t>(i);
  return {catmullRom(at(k - 1).position, at(k).position, at(k + 1).position, at(k + 2).position, t),
          catmullRom(at(k - 1).lookAt, at(k).lookAt, at(k + 1).lookAt, at(k + 2).lookAt, t)};
}

void CameraPath::place(const CameraWayPoint& at) {
  transform().setPosition(at.position);
  if (glm::length(at.lookAt - at.position) > 1e-4f) transform().lookAt(at.lookAt);
}

}  // namespace engine
