#pragma once
// Turns finger events into the engine's touches of each frame: a new finger shows as Began, then
// Moved or Stationary, and Ended once in the frame after it lifted (a tap between two frames shows
// Began, then Ended). Fingers get the lowest free small id, as phones number them. A lone finger's
// movement is also kept as pointer motion, so a drag turns what the mouse turns ("Mouse X").
#include <cstdint>
#include <map>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/engine/Input.h"

namespace frontend {

class TouchTracker {
 public:
  // Positions in pixels from the bottom left. Each returns the finger's small id.
  int down(std::int64_t device, std::int64_t finger, glm::vec2 position);
  int move(std::int64_t device, std::int64_t finger, glm::vec2 position);
  int up(std::int64_t device, std::int64_t finger, glm::vec2 position);
  void clear() {
    fingers_.clear();
    drag_ = glm::vec2(0.0f);
  }

  // How far a finger moved, in pixels (y up), while it was the only one down, since the last call.
  // Two fingers are a pinch or two thumbs, not a drag.
  glm::vec2 takeDrag() noexcept {
    const glm::vec2 drag = drag_;
    drag_ = glm::vec2(0.0f);
    return drag;
  }

  // The touches of the next frame, in id order.
  std::vector<engine::Touch> frame();

 private:
  struct Finger {
    int id = 0;
    glm::vec2 position{0.0f};
    glm::vec2 reported{0.0f};  // where the last frame saw it
    bool began = true;
    bool lifted = false;
    bool liftReported = false;
  };
  using Key = std::pair<std::int64_t, std::int64_t>;
  Finger* find(Key key);
  int freeId() const;
  int fingersDown() const;

  std::map<Key, Finger> fingers_;
  glm::vec2 drag_{0.0f};
};

}  // namespace frontend
