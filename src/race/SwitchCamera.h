#pragma once
// The look-back button: the flag is set exactly while the button is held; the race car's set-up
// shows the look-back camera while it is set.
#include "platform/engine/Behaviour.h"

namespace race {

class SwitchCamera final : public engine::Behaviour {
 public:
  static inline bool _isBackCamera = false;

  void onPointerDown(const engine::PointerEvent& event) override;
  void onPointerUp(const engine::PointerEvent& event) override;
};

}  // namespace race
