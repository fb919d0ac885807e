#pragma once
// A scene's display behaviour: applies the display settings to the volume on its scene object.
#include <memory>

#include "menus/DisplayValuesApplier.h"

namespace menus {

class DisplayControler final : public DisplayValuesApplier {
 public:
  static inline std::shared_ptr<engine::PostProcessProfile> Pvolume;

 protected:
  std::shared_ptr<engine::PostProcessProfile>& ProfileSlot() override { return Pvolume; }
};

}  // namespace menus
