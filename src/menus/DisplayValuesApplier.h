#pragma once
// Applies the display tab's values to the colour grading of the post-processing volume on its own
// scene object when it starts. Nothing re-applies them while the scene runs: a change shows in the
// next scene that starts one. Each kind of applier keeps its own profile slot (Pvolume).
#include <memory>

#include "platform/engine/Behaviour.h"

namespace engine {
class PostProcessProfile;
}

namespace menus {

class DisplayValuesApplier : public engine::Behaviour {
 public:
  void start() override;

  // Each copies one display value into the profile in the slot.
  void changeValue();
  void ChangeTintValue();
  void ChangeContrastValue();

 protected:
  virtual std::shared_ptr<engine::PostProcessProfile>& ProfileSlot() = 0;
};

// An applier with its own static profile slot, one per Tag.
template <class Tag>
class DisplayValues final : public DisplayValuesApplier {
 public:
  static inline std::shared_ptr<engine::PostProcessProfile> Pvolume;

 protected:
  std::shared_ptr<engine::PostProcessProfile>& ProfileSlot() override { return Pvolume; }
};

}  // namespace menus
