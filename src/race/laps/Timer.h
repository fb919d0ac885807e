#pragma once
// The race-time display of the heads-up display. When it starts (the display is first shown) it
// also starts the lap time of the start/finish line.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace engine::ui {
class Text;
}

namespace race {

class Timer final : public engine::Behaviour {
 public:
  float timeRemaining = 10.0f;  // counts up, seconds
  bool timerIsRunning = false;
  engine::Ref<engine::ui::Text> timeText;

  void start() override;
  void update() override;
};

}  // namespace race
