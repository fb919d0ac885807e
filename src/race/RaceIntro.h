#pragma once
// The game's steps along the race intro's camera fly-by (play time T): the intro panel (child 0
// of "Canvas") starts to fade out T - 2 s after the start and is hidden 4 s later, when child 3 of
// "Canvas" shows for a second and child 0 of "Bat_Traffic" appears; when the fly-by ends the intro
// camera ("Camera") is hidden and 3 s later the countdown (child 0 of "OverlayCanvas") and the
// start lights (child 1 of "misc1 startlights1", when there is one) are shown.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Event.h"

namespace engine {
class CameraPath;
}

namespace race {

class RaceIntro final : public engine::Behaviour {
 public:
  engine::Ref<engine::CameraPath> flyBy;

  void start() override;
  void onDestroy() override;

 private:
  engine::Routine panels(float playTime);
  engine::Routine afterFlyBy();

  engine::ui::ListenerId ended_ = 0;
};

}  // namespace race
