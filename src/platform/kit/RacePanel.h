#pragma once
// The kit's race panel: the player's place, lap and speed, refreshed every frame.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace engine::ui {
class Text;
}

namespace kit {

class RacePanel final : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Text> positionText;  // "2/4"
  engine::Ref<engine::ui::Text> lapText;       // "Lap 1/3", the lap being driven
  engine::Ref<engine::ui::Text> speedText;     // "87 km/h"
  int laps = 3;

  void lateUpdate() override;
};

}  // namespace kit
