#pragma once
// A missile's blast, on the explosion template: a white flash at its heart, a fireball that swells
// and fades, burning debris thrown out and falling, and a dark smoke cloud that rises and lingers
// after the fire is out, with the bang played where it happens. The explosion's own object is
// short-lived (the missile removes it), so the blast lives on an object of its own at the scene's
// root, which is removed once its last piece has faded.
#include "platform/engine/Behaviour.h"

namespace raceeffects {

class Explosion final : public engine::Behaviour {
 public:
  static constexpr const char* blastName = "Explosion blast";
  static constexpr const char* soundClip = "explosion";
  static constexpr float soundSeconds = 1.6f;
  // From the blast to the removal of its pieces: the smoke's life.
  static float lifeSeconds();

  void awake() override;
};

}  // namespace raceeffects
