/*
 * Follows the options' control type: awake() registers a listener and keeps its id, which
 * onDestroy() needs to remove it, because the lambda holds this.
 */
#include "race/ControlUI.h"

#include "platform/engine/Engine.h"
#include "platform/kit/DrivingControls.h"
#include "race/GameController.h"

namespace race {

kit::CarController* ControlUI::ControlledCar() const { return GameController::PlayerCar(); }

void ControlUI::awake() {
  controlChanged_ = kit::GameOptions::controlChanged().addListener([this](kit::ControlType type) { OnControlChanged(type); });
  // The listener reports changes, so the type already set is applied here once.
  OnControlChanged(kit::GameOptions::controlType());
}

void ControlUI::OnControlChanged(kit::ControlType type) {
  const bool mine = type == ShowControlType;
  sceneObject().setActive(mine);
  if (mine) kit::DrivingControls::currentUIControl = this;
}

void ControlUI::onEnable() {
  if (ShowOnlyOnMobile) sceneObject().setActive(engine().application().isMobilePlatform());
}

void ControlUI::onDestroy() { kit::GameOptions::controlChanged().removeListener(controlChanged_); }

}  // namespace race
