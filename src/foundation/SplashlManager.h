#pragma once
// The splash scene's loader: when it starts it loads the sign-in scene with the loading overlay
// (whole percent) and resets the control mode to automatic, as on every launch.
#include "foundation/LoadingRoutine.h"
#include "platform/engine/Behaviour.h"

namespace foundation {

class SplashlManager : public engine::Behaviour, public LoadingOverlay {
 public:
  void start() override;
};

}  // namespace foundation
