/*
 * Puts the static flags and inputs of the race classes back to their starting values. They outlive
 * a scene and its engine, so HudScene calls this before and after each test to keep one test's
 * control mode or lap count out of the next.
 */
#include "RaceStatics.h"

#include "platform/kit/DrivingControls.h"
#include "race/CountdownController.h"
#include "race/SwitchCamera.h"
#include "race/SwitchController.h"
#include "race/laps/LapController.h"

namespace hudtest {

void resetRaceStatics() {
  using race::SwitchController;
  SwitchController::isAIControlEnabled = SwitchController::isTiltEnabled = false;
  SwitchController::isManualSteeringControlsEnabled = SwitchController::isWheelSteeringControlEnabled = false;
  SwitchController::IsAutomatic = SwitchController::IsManul = SwitchController::IsTilt = false;
  SwitchController::IsChange = SwitchController::IsDone = false;
  race::SwitchCamera::_isBackCamera = false;
  race::CountdownController::IsWeapon = false;
  race::LapController::LapCounter = 0;
  kit::DrivingControls::inputHorizontal = kit::DrivingControls::inputVertical = 0.0f;
  // The one flag here that starts as true.
  kit::DrivingControls::aiSteer = true;
  kit::DrivingControls::aiHorizontal = 0.0f;
  kit::DrivingControls::currentUIControl = nullptr;
  kit::DrivingControls::tiltEnabled = false;
}

}  // namespace hudtest
