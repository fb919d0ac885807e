#pragma once
// Phone-only scene content (a "tilt to steer" hint): hidden when the game runs on a desktop.
#include "platform/engine/Behaviour.h"

namespace race {

class HideObjectForBuildStandalone final : public engine::Behaviour {
 public:
  void awake() override;
};

}  // namespace race
