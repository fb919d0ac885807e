#pragma once
// On the race camera's object: a press of the key steps the kit's race camera to its next view, so
// that a player at a keyboard can change the view while driving.
#include <string>

#include "platform/engine/Behaviour.h"

namespace kitrace {

class NextCameraKey final : public engine::Behaviour {
 public:
  std::string key = "c";

  void update() override;
};

}  // namespace kitrace
