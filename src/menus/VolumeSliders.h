#pragma once
// The audio tab: a music and an effects slider (0..1) that show the stored volumes when the tab
// starts and store each move at once, so the mixer's levels follow while the slider is dragged.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace engine::ui {
class Slider;
}

namespace menus {

class VolumeSliders final : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Slider> musicSlider;
  engine::Ref<engine::ui::Slider> effectsSlider;

  void start() override;
};

}  // namespace menus
