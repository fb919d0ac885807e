#pragma once
// Clears a warning text after a while: every frame it schedules a clear waitTime seconds ahead;
// the first clear that runs empties the text and cancels the others, so a warning stays visible
// for at most about waitTime seconds.
#include "platform/engine/Behaviour.h"

namespace engine::ui {
class Text;
}

class EmptyString final : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Text> Warring;
  float waitTime = 3.0f;  // game seconds

  void update() override;
};
