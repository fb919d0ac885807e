#pragma once
// A stand-in for shadows (a painted blob under a car, say): shown exactly while the quality level
// draws no shadows, and kept so whenever the player's quality level changes.
#include "platform/engine/Behaviour.h"
#include "platform/engine/ui/Event.h"

namespace race {

class HideObjectIfShadowsEnabled final : public engine::Behaviour {
 public:
  void awake() override;
  void onDestroy() override;

 private:
  void follow();

  engine::ui::ListenerId listener_ = 0;
};

}  // namespace race
