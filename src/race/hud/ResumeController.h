#pragma once
// The buttons of the pause pop-up that the race car's set-up opens (it stops the clock itself):
// resume, open the settings panel, and leave the race after a confirmation. Each handler takes the
// scene object bound with its button.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Sprite.h"

namespace race {

class ResumeController final : public engine::Behaviour {
 public:
  static constexpr const char* listenerObjectName = "MainCamera_Back";

  engine::Ref<engine::SceneObject> pauseButton;  // carries an image
  engine::ui::SpritePtr PauseIcon;

  void OnResume(engine::SceneObject& ResumeScreen);
  // A copy of the settings panel template at this behaviour's position.
  void OnSetting(const engine::SceneObject& setting);
  void OnLeaveRace(engine::SceneObject& LeaveRace);
  void OnLeaveYes(engine::SceneObject& LeaveRace);
  void OnLeaveNo(engine::SceneObject& LeaveRace);
};

}  // namespace race
