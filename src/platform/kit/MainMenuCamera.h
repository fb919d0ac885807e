#pragma once
// The main menu's camera: it frames the menu, or the turntable spot while the car chooser is open.
// The menus switch the view; how the camera moves between the two is the camera's own business.
#include "platform/engine/Behaviour.h"

namespace kit {

class MainMenuCamera : public engine::Behaviour {
 public:
  virtual void SetCarSelectView(bool carSelect) = 0;
};

}  // namespace kit
