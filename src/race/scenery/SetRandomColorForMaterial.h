#pragma once
// Gives a renderer one colour of a list, drawn when it is created, without changing the shared
// material (parked cars of one model in different paints).
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/media/Color.h"

namespace race {

class SetRandomColorForMaterial final : public engine::Behaviour {
 public:
  std::vector<engine::Color> Colors;

  void awake() override;
};

}  // namespace race
