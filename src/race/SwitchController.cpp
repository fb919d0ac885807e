/*
 * Each mode method calls apply() with its own flags, icon and panel. A mode is reached either by a
 * button press, which follows counter, or by a static request flag that update() serves and
 * clears.
 */
#include "race/SwitchController.h"

#include "platform/engine/Engine.h"
#include "platform/engine/media/AudioSource.h"
#include "platform/engine/ui/Image.h"
#include "platform/kit/DrivingControls.h"

namespace race {

void SwitchController::start() {
  IsChange = true;
  isWheelSteeringControlEnabled = false;
  isManualSteeringControlsEnabled = true;
  source = getComponent<engine::AudioSource>();
}

void SwitchController::update() {
  // Requests made before the countdown's release are kept, not lost. If several are set,
  // self-driving goes first, then manual, then tilt in later frames.
  if (!IsDone) return;
  if (IsAutomatic) {
    OnAIControls();
    IsAutomatic = false;
  } else if (IsManul) {
    OnManualControls();
    IsManul = false;
  } else if (IsTilt) {
    OnTiltControls();
    IsTilt = false;
  }
}

void SwitchController::OnSwitchController() {
  if (engine::AudioSource* click = source.get()) click->play();
  IsChange = false;
  // The counter moves on before the switch because OnTiltControls sets it back to 0; adding one
  // afterwards would skip self-driving. From 1 the presses run manual, tilt, self-driving, and the
  // counter is 1 again.
  const int c = counter;
  counter = c + 1;
  switch (c) {
    case 0: OnAIControls(); break;
    case 1: OnManualControls(); break;
    case 2: OnTiltControls(); break;
    default:
      OnAIControls();
      engine().log().warning("Something went wrong!");
      break;
  }
}

void SwitchController::OnAIControls() { apply(true, false, false, AIsprite, AI); }

void SwitchController::OnManualControls() { apply(false, false, true, manualSprite, manual); }

void SwitchController::OnTiltControls() {
  apply(false, true, false, tiltSprite, tilt);
  counter = 0;
}

void SwitchController::apply(bool ai, bool tiltMode, bool manualMode, const engine::ui::SpritePtr& icon,
                             const engine::Ref<engine::SceneObject>& panel) {
  isAIControlEnabled = ai;
  isTiltEnabled = tiltMode;
  isManualSteeringControlsEnabled = manualMode;
  isWheelSteeringControlEnabled = false;
  kit::DrivingControls::tiltEnabled = tiltMode;
  if (engine::ui::Image* image = displayControllerIcon.get()) image->setSprite(icon);
  // Panels are matched by address, so callers must pass the member itself and not a copy of the
  // reference. The steering panel is hidden in each mode.
  for (const engine::Ref<engine::SceneObject>* each : {&steering, &manual, &tilt, &AI}) {
    if (engine::SceneObject* object = each->get()) object->setActive(each == &panel);
  }
}

}  // namespace race
