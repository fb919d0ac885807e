#pragma once
// An on-screen control panel (arrows, steering wheel, tilt): the input driver takes the player's
// axes from the current panel while it is in use. The game's panels derive from this.
#include "platform/engine/Behaviour.h"

namespace kit {

class ControlPanel : public engine::Behaviour {
 public:
  virtual float horizontal() const = 0;  // -1 left .. 1 right
  virtual float vertical() const = 0;    // -1 reverse/brake .. 1 throttle
  virtual bool inUse() const = 0;
};

}  // namespace kit
