#pragma once
// The start countdown: numbers with a pulsing picture and a beep, the start lights from red over
// orange to green, "GO!" (weapons on), then the release: the heads-up display, the control switch
// and the race controller's started flag. It starts when its behaviour starts, that is when its
// scene object is first shown; all its waits are game time, so a pause holds it.
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace engine {
class AudioSource;
namespace ui {
class Text;
}
}  // namespace engine

namespace race {

class CountdownController final : public engine::Behaviour {
 public:
  static constexpr float pulseSeconds = 1.0f;
  static constexpr float pulseScale = 0.7f;

  // True from "GO!" on; cleared when a countdown starts.
  static inline bool IsWeapon = false;

  int countdownTime = 4;
  engine::Ref<engine::ui::Text> countdownDisplay;
  engine::Ref<engine::SceneObject> miniMap3DObject;
  // The number pictures: index 2 goes with 4, 1 with 3, 0 with 2, 3 with 1.
  std::vector<engine::Ref<engine::SceneObject>> countdown;
  engine::Ref<engine::SceneObject> redLight;
  engine::Ref<engine::SceneObject> orangeLight;
  engine::Ref<engine::SceneObject> GreenLight;

  void start() override;

 private:
  engine::Routine Countdown();
  engine::Routine pulse(engine::Ref<engine::SceneObject> picture);
  void release();

  engine::Ref<engine::AudioSource> source;
};

}  // namespace race
