#pragma once
// Another player's car in a city race, on this device. The city race's cars stream their own pose
// (their template's transform sync), so only the copy's own motion has to stop: no driver of this
// device steers it and its body no longer simulates; the owner's stream places it. The owner's car
// keeps everything.
#include "platform/engine/Behaviour.h"

namespace multiplayer {

class StreamedCarCopy final : public engine::Behaviour {
 public:
  void start() override;
};

}  // namespace multiplayer
