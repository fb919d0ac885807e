#pragma once
// Loads the sign-in scene with the loading overlay when it starts, showing the decimal percent.
#include "foundation/LoadingRoutine.h"
#include "platform/engine/Behaviour.h"

namespace foundation {

class LevelManager : public engine::Behaviour, public LoadingOverlay {
 public:
  void start() override;
};

}  // namespace foundation
