#pragma once
// The nitrous flame flickers while it burns: each frame its colour runs somewhere between its own
// blue and a white-hot core and its strength wavers, so it reads as fire and not as a painted cone.
#include "platform/engine/Behaviour.h"
#include "platform/engine/media/Color.h"
#include "platform/kit/Scatter.h"

namespace raceeffects {

class FlameFlicker final : public engine::Behaviour {
 public:
  engine::Color hot{0.95f, 0.97f, 1.0f, 0.95f};

  void awake() override;  // takes the flame's own colour as the cool end
  void update() override;

  // The colour at a flicker (0 its own colour, 1 white hot).
  engine::Color colourAt(float heat) const;

 private:
  engine::Color cool_{0.35f, 0.6f, 1.0f, 0.8f};
  kit::Scatter flicker_{"FlameFlicker"};
};

}  // namespace raceeffects
