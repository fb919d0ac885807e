/*
 * Copies the temperature, tint and contrast held in DisplayManager's static fields into a
 * colour-grading profile. start() puts the profile in the slot that the subclass supplies, then
 * calls the three setters, which do nothing while that slot is empty.
 */
#include "menus/DisplayValuesApplier.h"

#include "menus/DisplayManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/media/PostProcessVolume.h"

namespace menus {

void DisplayValuesApplier::start() {
  engine::PostProcessVolume* volume = getComponent<engine::PostProcessVolume>();
  if (volume == nullptr) {
    engine().log().warning(name() + " has no post-processing volume; the display settings are not applied");
    return;
  }
  volume->profile();  // this volume's own copy, so other scenes' volumes keep theirs
  // Read after profile() above, so the slot receives the volume's own copy. Appliers with the same
  // Tag share one static slot, and the last to start replaces its content.
  ProfileSlot() = volume->sharedProfile();
  changeValue();
  ChangeTintValue();
  ChangeContrastValue();
}

void DisplayValuesApplier::changeValue() {
  if (const auto& profile = ProfileSlot()) profile->colorGrading.temperature = static_cast<float>(DisplayManager::Slidervalue);
}

void DisplayValuesApplier::ChangeTintValue() {
  if (const auto& profile = ProfileSlot()) profile->colorGrading.tint = static_cast<float>(DisplayManager::TintSlidervalue);
}

void DisplayValuesApplier::ChangeContrastValue() {
  if (const auto& profile = ProfileSlot()) profile->colorGrading.contrast = static_cast<float>(DisplayManager::ContSlidervalue);
}

}  // namespace menus
