#pragma once
// The race scene's set-up of the local player's car. When created it clones the car chosen in the
// garage (through network instantiation in a room race, so every player gets a copy), fits the
// garage's extras, points the race camera and the speedometer at it and binds the HUD's weapon
// buttons to its PlayerWeapon. While the race runs it keeps the car's driver in step with the
// control switch, shows the look-back camera while its button is held, switches the weapons on at
// "GO!", shows the missiles left, and runs the pause button.
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Sprite.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace arcade {

class PlayerWeapon;

class TrafficVehicleController final : public engine::Behaviour {
 public:
  // Children of a car template's root.
  static constexpr int rampHolderChild = 0;
  static constexpr int bumperHolderChild = 1;
  static constexpr int lookBackCameraChild = 2;
  static constexpr int gunChild = 3;
  static constexpr float rampOrBumperMass = 10000.0f;
  static constexpr float gunMass = 3000.0f;

  // Index 0: the single-player start; in a room race index (actor number - 1) is that player's.
  std::vector<engine::Ref<engine::Transform>> SpawnPoint;
  // The car templates by vehicle number 0-5; in a room race each name is its network template name.
  std::vector<engine::Ref<engine::SceneObject>> vehilesTemplate;

  engine::Ref<engine::ui::Button> BulletFire;
  engine::Ref<engine::ui::Button> MissileFire;
  engine::Ref<engine::ui::Button> LightBolt;
  engine::Ref<engine::ui::Button> LightBolt1;
  engine::Ref<engine::ui::Button> LightBolt2;
  engine::Ref<engine::ui::Button> Nos;
  engine::Ref<engine::ui::Button> oilSpillButton;
  engine::Ref<engine::ui::Button> shield;
  engine::Ref<engine::ui::Button> Gosht;
  engine::Ref<engine::ui::Text> missileNotificationText;
  engine::Ref<engine::SceneObject> Playbutton;  // carries the pause button's image
  engine::ui::SpritePtr playIcon;               // shown while paused
  engine::ui::SpritePtr pauseIcon;              // shown while running
  engine::Ref<engine::SceneObject> CameraTarget;  // carries the race camera

  int VehicleNo = 0;
  engine::Ref<engine::SceneObject> vehicle;  // the local player's car
  bool Ispause = true;                       // true while running: the next press pauses

  void awake() override;
  void update() override;
  void fixedUpdate() override;

  void PlayerInstantiate();
  // The pause button: pauses (showing the pop-up) or resumes (leaving the pop-up as it is).
  void OnBack(engine::SceneObject& PausePopup);
  // The pop-up's close button: hides it; time stays frozen until the pause button is pressed.
  void OnCross(engine::SceneObject& PausePopup);

 private:
  void chooseVehicleNo();
  bool spawnSinglePlayer();
  bool spawnInRoom();
  void followWithCamera();
  void pointSpeedometer();
  void bindButtons(PlayerWeapon& weapon);
  void fitExtras();
  void setDrivers(bool ai);
  PlayerWeapon* weapon() const;
};

}  // namespace arcade
