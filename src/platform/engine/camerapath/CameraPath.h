#pragma once
// A camera fly-by: moves its scene object through way points in a play time, looking at each way
// point's target, and tells once when it reaches the last way point. The way points are passed
// through at even times (play time / segments each), on a smooth curve through all of them.
// It plays in game time, so a pause holds it.
#include <vector>

#include <glm/vec3.hpp>

#include "platform/engine/Behaviour.h"
#include "platform/engine/ui/Event.h"

namespace engine {

struct CameraWayPoint {
  glm::vec3 position{0.0f};
  glm::vec3 lookAt{0.0f, 0.0f, 1.0f};
};

class CameraPath final : public Behaviour {
 public:
  std::vector<CameraWayPoint> wayPoints;
  float playTime = 10.0f;  // T, seconds from the first way point to the last
  bool playOnStart = true;

  void start() override;
  void update() override;

  void play();
  bool isPlaying() const noexcept { return playing_; }
  bool finished() const noexcept { return finished_; }
  float elapsed() const noexcept { return elapsed_; }

  // Told once per play, in the frame the last way point is reached.
  ui::Event<>& onEnded() noexcept { return onEnded_; }

  // The placement at a time of the play (clamped to 0 .. playTime).
  CameraWayPoint sample(float seconds) const;

 private:
  void place(const CameraWayPoint& at);

  bool playing_ = false;
  bool finished_ = false;
  float elapsed_ = 0.0f;
  ui::Event<> onEnded_;
};

}  // namespace engine
