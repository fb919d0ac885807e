// The spawner's work after the spawn: fitting the garage's extras, the per-frame and per-physics-step
// steps, and the pause button.
#include <string>

#include "arcade/extras/VehicleManagerExtrapart.h"
#include "arcade/spawner/TrafficVehicleController.h"
#include "arcade/weapons/PlayerWeapon.h"
#include "foundation/PreferenceKeys.h"
#include "menus/garage/CarSelectionController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/media/AudioListener.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/kit/AiDriver.h"
#include "platform/kit/InputDriver.h"
#include "platform/physics/Rigidbody.h"
#include "platform/rooms/views/NetworkTransformSync.h"
#include "race/CountdownController.h"
#include "race/SwitchCamera.h"
#include "race/SwitchController.h"

namespace arcade {
namespace {

namespace keys = foundation::keys;
using Garage = menus::CarSelectionController;

// Finds the part by its place among the car's children, so their order in the template matters; a
// car without that child is passed over.
void showChild(engine::SceneObject& car, int index) {
  if (engine::Transform* holder = car.transform().child(index)) holder->sceneObject().setActive(true);
}

// The garage's last toggle of variant 0 or 1 ended shown when its outcome record is 0; presetting
// the flag from it makes the one toggle here end the same way.
void presetToggle(int index, int outcome, bool& showsNext0, bool& showsNext1) {
  // For index 1 and outcome 0, showsNext1 becomes true and the toggle shows the variant; any other
  // outcome makes it false. Indexes other than 0 and 1 leave both flags alone.
  if (index == 1) showsNext1 = outcome == 0;
  if (index == 0) showsNext0 = outcome == 0;
}

}  // namespace

// Repeats on the spawned car what was chosen in the garage: static flags say which extras to add,
// stored preferences which variant. Each extra shows its holder and sets the mass; ramp and bumper
// also toggle a variant in between. A missing Rigidbody or extras component skips only its own
// part.
void TrafficVehicleController::fitExtras() {
  auto* body = vehicle->getComponent<physics::Rigidbody>();
  auto setMass = [body](float mass) {
    if (body) body->setMass(mass);
  };
  // The match is on the full name, so SelectedVechile must equal the name of the cloned template.
  engine::SceneObject* car = engine().find(Garage::SelectedVechile + "(Clone)");
  if (car == nullptr) {
    engine().log().warning("no car named \"" + Garage::SelectedVechile + "(Clone)\" to fit the extras to");
    return;
  }
  auto* extras = car->getComponent<VehicleManagerExtrapart>();
  const engine::PreferenceStore& preferences = engine().preferences();
  if (Garage::IsAddRamp) {
    showChild(*car, rampHolderChild);
    const int index = preferences.getInt(keys::IndexRamp);
    if (extras) {
      // Has to come before OnRamp, whose toggle depends on the flag set here.
      presetToggle(index, preferences.getInt(keys::RampNumber), extras->rampDetails.IsRamp0, extras->rampDetails.IsRamp1);
      extras->OnRamp(index);
    }
    setMass(rampOrBumperMass);
  }
  if (Garage::IsAddBumper) {
    showChild(*car, bumperHolderChild);
    const int index = preferences.getInt(keys::IndexBumper);
    if (extras) {
      presetToggle(index, preferences.getInt(keys::BumperNumber), extras->bumperDetails.IsBumper0,
                   extras->bumperDetails.IsBumper1);
      extras->OnBumper(index);
    }
    setMass(rampOrBumperMass);
  }
  if (Garage::IsAddGun) {
    showChild(*car, gunChild);
    // Masses replace one another and the gun comes last: a car with ramp and gun ends at 3000, not
    // 13000.
    setMass(gunMass);
  }
}

// Sets the two drivers opposite, so that player input and the AI do not steer together; a driver
// the car lacks is skipped.
void TrafficVehicleController::setDrivers(bool ai) {
  if (auto* input = vehicle->getComponentInChildren<kit::InputDriver>(true)) input->setEnabled(!ai);
  if (auto* driver = vehicle->getComponentInChildren<kit::AiDriver>(true)) driver->setEnabled(ai);
}

void TrafficVehicleController::update() {
  if (!vehicle) return;
  if (engine::Transform* lookBack = vehicle->transform().child(lookBackCameraChild)) {
    lookBack->sceneObject().setActive(race::SwitchCamera::_isBackCamera);
  }
  // Reads the stored mode each frame while IsChange is set. The matching flag is only raised here,
  // and an unknown mode raises none.
  if (race::SwitchController::IsChange) {
    const std::string mode = engine().preferences().getString(keys::SelectedToggle);
    if (mode == keys::controlAutomatic) race::SwitchController::IsAutomatic = true;
    if (mode == keys::controlManual) race::SwitchController::IsManul = true;
    if (mode == keys::controlTilt) race::SwitchController::IsTilt = true;
  }
  setDrivers(race::SwitchController::isAIControlEnabled);
  if (engine().preferences().getString(keys::Singleplayer) == keys::singlePlayerMode) {
    if (auto* sync = vehicle->getComponent<rooms::views::NetworkTransformSync>()) sync->setEnabled(false);
  }
}

void TrafficVehicleController::fixedUpdate() {
  if (race::CountdownController::IsWeapon) {
    // Repeated every physics step while the flag is set, so a weapon switched off elsewhere comes
    // back on at the next one.
    if (PlayerWeapon* found = weapon()) found->setEnabled(true);
  }
  if (missileNotificationText) missileNotificationText->setText(std::to_string(PlayerWeapon::NoOfMissile));
}

// Works as a toggle on Ispause, which flips at the end of each branch. Listener, icon and time
// scale change together with it, and a missing listener or image is skipped without stopping the
// rest.
void TrafficVehicleController::OnBack(engine::SceneObject& PausePopup) {
  engine::SceneObject* backCamera = engine().find("MainCamera_Back");
  auto* listener = backCamera ? backCamera->getComponent<engine::AudioListener>() : nullptr;
  auto* image = Playbutton ? Playbutton->getComponent<engine::ui::Image>() : nullptr;
  if (Ispause) {
    if (listener) listener->setEnabled(false);
    if (image) image->setSprite(playIcon);
    PausePopup.setActive(true);
    engine().time().setTimeScale(0.0f);
    Ispause = false;
    return;
  }
  if (listener) listener->setEnabled(true);
  if (image) image->setSprite(pauseIcon);
  engine().time().setTimeScale(1.0f);
  Ispause = true;
}

// Ispause is not touched, so after a pause the next OnBack takes the resume branch.
void TrafficVehicleController::OnCross(engine::SceneObject& PausePopup) { PausePopup.setActive(false); }

}  // namespace arcade
