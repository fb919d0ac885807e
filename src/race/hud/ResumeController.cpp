/*
 * Handles the buttons of the pause pop-up. Resuming and confirming the exit both set the time
 * scale back to 1, while opening or declining the leave question only shows or hides its panel and
 * leaves the clock alone.
 */
#include "race/hud/ResumeController.h"

#include <string>

#include "foundation/SceneCatalogue.h"
#include "platform/engine/Engine.h"
#include "platform/engine/media/AudioListener.h"
#include "platform/engine/ui/Image.h"
#include "race/OnlineConnection.h"
#include "race/laps/LapController.h"

namespace race {

void ResumeController::OnResume(engine::SceneObject& ResumeScreen) {
  // The listener is found by its object's name, so renaming that object in the scene means
  // changing listenerObjectName too.
  if (engine::SceneObject* camera = engine().find(listenerObjectName)) {
    if (auto* listener = camera->getComponent<engine::AudioListener>()) listener->setEnabled(true);
  }
  if (engine::SceneObject* button = pauseButton.get()) {
    if (auto* image = button->getComponent<engine::ui::Image>()) image->setSprite(PauseIcon);
  }
  ResumeScreen.setActive(false);
  engine().time().setTimeScale(1.0f);
}

void ResumeController::OnSetting(const engine::SceneObject& setting) {
  engine().instantiate(setting, transform().position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void ResumeController::OnLeaveRace(engine::SceneObject& LeaveRace) { LeaveRace.setActive(true); }

void ResumeController::OnLeaveNo(engine::SceneObject& LeaveRace) { LeaveRace.setActive(false); }

void ResumeController::OnLeaveYes(engine::SceneObject& LeaveRace) {
  if (OnlineConnection* connection = OnlineConnection::current()) connection->disconnect();
  LeaveRace.setActive(false);
  engine().log().info("Leave yes +" + std::to_string(LapController::LapCounter));
  // The counter is static and outlives the scene, so without this the next race would start from
  // the old lap count. It is logged first, while it still holds the laps driven.
  LapController::LapCounter = 0;
  engine().scenes().loadScene(foundation::scenes::MainManu);
  engine().time().setTimeScale(1.0f);
}

}  // namespace race
