#pragma once
// A dial needle turned every physics step from startPos (at 0) to endPos (at 180). It is fed the
// player car's speed in km/h, held within the dial's 0 .. 180, whenever a race has a player car.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace race {

class SpeedoMeterManager final : public engine::Behaviour {
 public:
  static constexpr float dialTop = 180.0f;

  engine::Ref<engine::SceneObject> Needle;
  float startPos = 220.0f;  // degrees
  float endPos = 340.0f;    // degrees
  float desiredPos = 0.0f;
  float vechileSpeed = 0.0f;

  void UpdateNeedle();

  void fixedUpdate() override;
};

}  // namespace race
