#pragma once
// The results screen's continue button in the launcher flow: the room goes on to the next race.
#include "platform/engine/Behaviour.h"

namespace multiplayer {

class LeaderbordContinuse final : public engine::Behaviour {
 public:
  int Count = 0;

  // Count = "Count" + 1 (the preference is left as it is): 0 loads "GamePlay" for the whole room,
  // 1 to 6 load "track", 7 and 8 (after Baltimore's seventh and eighth tracks) "GamePlay7" and
  // "GamePlay8", anything else loads nothing.
  void OnContinuse();
};

}  // namespace multiplayer
