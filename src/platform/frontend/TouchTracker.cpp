/*
 * Turns finger events that arrive between frames into one list of touches per frame. down, move
 * and up update a record per device and finger; frame compares each record with what it last
 * reported to choose the phase and delta. A lifted finger stays recorded until its end has been
 * reported.
 */
#include "platform/frontend/TouchTracker.h"

#include <algorithm>

namespace frontend {

TouchTracker::Finger* TouchTracker::find(Key key) {
  const auto it = fingers_.find(key);
  return it == fingers_.end() || it->second.lifted ? nullptr : &it->second;
}

// Gives the lowest id not in use; with 0 and 2 held it returns 1. Lifted fingers still hold
// theirs.
int TouchTracker::freeId() const {
  for (int id = 0;; ++id) {
    const bool taken = std::any_of(fingers_.begin(), fingers_.end(), [id](const auto& f) { return f.second.id == id; });
    if (!taken) return id;
  }
}

int TouchTracker::fingersDown() const {
  return static_cast<int>(std::count_if(fingers_.begin(), fingers_.end(), [](const auto& f) { return !f.second.lifted; }));
}

int TouchTracker::down(std::int64_t device, std::int64_t finger, glm::vec2 position) {
  const Key key{device, finger};
  // A finger lifted but not yet reported as ended keeps its slot until the frame shows it.
  if (fingers_.contains(key)) fingers_.erase(key);
  Finger f;
  f.id = freeId();
  f.position = f.reported = position;
  fingers_.emplace(key, f);
  return f.id;
}

int TouchTracker::move(std::int64_t device, std::int64_t finger, glm::vec2 position) {
  Finger* f = find({device, finger});
  if (!f) return down(device, finger, position);
  if (fingersDown() == 1) drag_ += position - f->position;
  f->position = position;
  return f->id;
}

int TouchTracker::up(std::int64_t device, std::int64_t finger, glm::vec2 position) {
  Finger* f = find({device, finger});
  if (!f) return -1;
  // Must run before lifted is set, since fingersDown skips lifted fingers and the last movement
  // would be lost from the drag.
  if (fingersDown() == 1) drag_ += position - f->position;
  f->position = position;
  f->lifted = true;
  return f->id;
}

std::vector<engine::Touch> TouchTracker::frame() {
  // Dropping ended fingers one frame late keeps their ids from being reused in the frame that
  // reports the end.
  std::erase_if(fingers_, [](const auto& f) { return f.second.liftReported; });
  std::vector<engine::Touch> touches;
  for (auto& [key, f] : fingers_) {
    engine::Touch touch;
    touch.fingerId = f.id;
    touch.position = f.position;
    touch.deltaPosition = f.position - f.reported;
    // Began is tested first, so a tap that starts and ends between two frames shows as Began now
    // and Ended in the next.
    if (f.began) {
      touch.phase = engine::TouchPhase::Began;
      touch.deltaPosition = glm::vec2(0.0f);
      f.began = false;
    } else if (f.lifted) {
      touch.phase = engine::TouchPhase::Ended;
      f.liftReported = true;
    } else {
      touch.phase = touch.deltaPosition == glm::vec2(0.0f) ? engine::TouchPhase::Stationary : engine::TouchPhase::Moved;
    }
    f.reported = f.position;
    touches.push_back(touch);
  }
  std::sort(touches.begin(), touches.end(), [](const engine::Touch& a, const engine::Touch& b) { return a.fingerId < b.fingerId; });
  return touches;
}

}  // namespace frontend
