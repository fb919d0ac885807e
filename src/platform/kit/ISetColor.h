#pragma once
// A painter: something on a car that takes a paint colour. The car controller paints through
// every painter among its object's components and its children's; the game's mask-material
// painter and the menu's display car implement it.
#include "platform/kit/CarColorPreset.h"

namespace kit {

class ISetColor {
 public:
  virtual ~ISetColor() = default;
  virtual void SetColor(const CarColorPreset& color) = 0;
};

}  // namespace kit
