#include "menus/VolumeSliders.h"

#include "platform/engine/ui/Slider.h"
#include "platform/kit/GameOptions.h"

namespace menus {
namespace {

void wire(const engine::Ref<engine::ui::Slider>& slider, float stored, void (*store)(float)) {
  engine::ui::Slider* present = slider.get();
  if (present == nullptr) return;
  present->setMinValue(0.0f);
  present->setMaxValue(1.0f);
  present->setValueWithoutNotify(stored);
  present->onValueChanged().addListener([store](float value) { store(value); });
}

}  // namespace

void VolumeSliders::start() {
  wire(musicSlider, kit::GameOptions::musicVolume(), &kit::GameOptions::setMusicVolume);
  wire(effectsSlider, kit::GameOptions::soundVolume(), &kit::GameOptions::setSoundVolume);
  // The levels a fresh process starts with are the stored ones, not the mixer's defaults.
  kit::GameOptions::updateAudioMixer();
}

}  // namespace menus
