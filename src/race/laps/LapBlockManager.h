#pragma once
// One of the two triggers beside the start/finish line. The opening one (i = 0), just before the
// line, switches the line's trigger on and clears the blocks off the track; the closing one (i = 1),
// just after it, switches the line off again, so the line counts only when approached the right way.
// Any other `i` does nothing on entry. Either kind closes the line when it starts.
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace race {

class LapBlockManager final : public engine::Behaviour {
 public:
  static constexpr int opening = 0;
  static constexpr int closing = 1;

  engine::Ref<engine::SceneObject> LapCollider;  // found by name when the behaviour starts
  std::vector<engine::Ref<engine::SceneObject>> Block;  // close the track until the line opens
  int i = opening;

  void start() override;
  void onTriggerEnter(engine::Collider& other) override;

 private:
  void closeLine();
  void openLine();
  void switchLine(bool on);
};

}  // namespace race
