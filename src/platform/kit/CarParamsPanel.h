#pragma once
// The car chooser's parameters panel: shows the figures of one car preset. The menus only tell it
// which car to show; how it lays the figures out is the panel's own business.
#include "platform/engine/Behaviour.h"

namespace kit {

class CarPreset;

class CarParamsPanel : public engine::Behaviour {
 public:
  virtual void SelectCar(const CarPreset& car) = 0;
};

}  // namespace kit
