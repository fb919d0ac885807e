#pragma once
// The in-race control-mode switch: applies a mode (the shared flags, the button's icon, the mode's
// panel) and cycles through the modes on each press: from a fresh scene manual, tilt,
// self-driving, manual ... Requests for a mode (from the settings panel and the race car's set-up)
// are served one per frame once the start countdown has released the race.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Sprite.h"

namespace engine {
class AudioSource;
namespace ui {
class Image;
}
}  // namespace engine

namespace race {

class SwitchController final : public engine::Behaviour {
 public:
  // Shared for the whole run.
  static inline bool isAIControlEnabled = false;
  static inline bool isTiltEnabled = false;
  static inline bool isManualSteeringControlsEnabled = false;
  static inline bool isWheelSteeringControlEnabled = false;  // no mode sets it
  static inline bool IsAutomatic = false;
  static inline bool IsManul = false;
  static inline bool IsTilt = false;
  // From the switch's start until the player first presses it in this race.
  static inline bool IsChange = false;
  // Set by the first countdown's release; requests wait for it.
  static inline bool IsDone = false;

  // Scene fields.
  engine::Ref<engine::SceneObject> steering;
  engine::Ref<engine::SceneObject> manual;
  engine::Ref<engine::SceneObject> tilt;
  engine::Ref<engine::SceneObject> AI;
  engine::Ref<engine::ui::Image> displayControllerIcon;
  engine::ui::SpritePtr steeringSprite;
  engine::ui::SpritePtr tiltSprite;
  engine::ui::SpritePtr manualSprite;
  engine::ui::SpritePtr AIsprite;
  int counter = 1;

  void start() override;
  void update() override;

  void OnSwitchController();
  void OnAIControls();
  void OnManualControls();
  void OnTiltControls();

 private:
  void apply(bool ai, bool tiltMode, bool manualMode, const engine::ui::SpritePtr& icon,
             const engine::Ref<engine::SceneObject>& panel);

  engine::Ref<engine::AudioSource> source;
};

}  // namespace race
