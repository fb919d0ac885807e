/*
 * Tweens the panel between two local x places and, each frame, lets its current x rather than the
 * last button press decide which arrow is open. The two views are switched as a pair, so one is
 * shown while the other is hidden.
 */
#include "menus/garage/VehicleUpgradeSlider.h"

#include "menus/garage/GarageTweens.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/RectTransform.h"

namespace menus {

namespace {
void allow(const engine::Ref<engine::ui::Button>& pressable, const engine::Ref<engine::ui::Button>& blocked) {
  if (pressable) pressable->setInteractable(true);
  if (blocked) blocked->setInteractable(false);
}
}  // namespace

void VehicleUpgradeSlider::NextVehicle() {
  pageForward();
  if (VehicleObj) springLocalX(VehicleObj->transform(), secondPlaceX);
}

void VehicleUpgradeSlider::PreviousVehile() {
  pageBack();
  if (VehicleObj) springLocalX(VehicleObj->transform(), 0.0f);
}

void VehicleUpgradeSlider::update() {
  if (!VehicleObj) return;
  const float x = VehicleObj->transform().localPosition().x;
  // The order of the two tests matters: at x = -100 both hold, so the first opens the right arrow
  // and the second then closes it and opens the left one.
  if (x < rightArrowBelowX) allow(rightButton, leftbutton);
  if (x > leftArrowAboveX) allow(leftbutton, rightButton);
}

void VehicleUpgradeSlider::showUnequip(bool unequip) {
  if (Unequlp) Unequlp->setActive(unequip);
  if (AddUpgrades) AddUpgrades->setActive(!unequip);
}

}  // namespace menus
