#pragma once
// The car's arsenal: a gun, a batch of four missiles and five timed power-ups (lightning bolt,
// nitrous, shield, oil spill, ghost mode) handed out by the power reel. Using a power-up stops the
// reel and shows its in-use sign; the first power-up end hides the reel, ends every effect and
// releases the reel's spin latch. In a room race the oil spill, ghost mode and the race end (the
// local lap counter at 3) travel as remote calls through the car's network view, to every player.
//
// The car templates carry it disabled; the race enables the local car's copy at "GO!". Remote calls
// reach a disabled copy too, so other players' cars drop spills and turn invisible.
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/media/Color.h"

namespace arcade {

class PlayerWeapon final : public engine::Behaviour {
 public:
  static constexpr int fullBatch = 4;
  static constexpr float reelTailSeconds = 2.0f;
  static constexpr float lightBoltSeconds = 15.0f;
  static constexpr float shortPowerSeconds = 2.0f;  // nitrous and shield
  static constexpr float oilSpillSeconds = 20.0f;
  static constexpr float ghostSeconds = 15.0f;
  static constexpr float leaderBoardSeconds = 5.0f;
  static constexpr float particleSeconds = 0.5f;
  static constexpr int boltHolderChild = 5;  // the car's child the idle bolt hangs under

  engine::Ref<engine::SceneObject> bulletTemplate;
  engine::Ref<engine::SceneObject> MissileTemplate;
  // The muzzle: shots start at its position and fly along its forward axis.
  engine::Ref<engine::Transform> bulletSpawn;
  // The impulse given to a shot at launch (a body of mass 1 leaves at this speed).
  float bulletSpeed = 80.0f;
  // Seconds after which a shot is removed.
  float lifeTime = 1.0f;
  // Missiles left in the current batch.
  static inline int NoOfMissile = fullBatch;

  engine::Ref<engine::SceneObject> LightBoltObj;
  engine::Ref<engine::SceneObject> Shield;
  engine::Ref<engine::SceneObject> NosFlame;
  // The hidden spill model on the car, the template of every dropped spill.
  engine::Ref<engine::SceneObject> oilSpillObj;
  // The scene's "Controller", parent of dropped spills; found when created.
  engine::Ref<engine::SceneObject> Controller;
  bool IsNOS = false;
  float forceamount = 10.0f;  // nitrous acceleration

  engine::Ref<engine::SceneObject> GhostPlayer;
  // The parts of the car's normal look, hidden in ghost mode.
  std::vector<engine::Ref<engine::SceneObject>> vehicle;
  engine::Ref<engine::SceneObject> Ramp1;
  engine::Ref<engine::SceneObject> Ramp2;
  engine::Ref<engine::SceneObject> Bumper1;
  engine::Ref<engine::SceneObject> Bumper2;
  engine::Color Col1{engine::colors::white};  // the extras' colour in ghost mode
  engine::Color Col2{engine::colors::white};  // and out of it
  int BumperInt = 0;
  int RampInt = 0;

  void awake() override;
  void update() override;

  // The buttons.
  void Fire();
  void OnMissileClik();
  void LightBolt();
  void NosPower();
  void shield();
  void OilSpil();
  void GhostPower();

  // Remote-callable: each runs on every player's copy of the car.
  void LoadLapFinshed();
  void oilSpillPower();
  void GhostPowerControle();

  void OnPowerBumper(bool EnterIn);
  // Removes the given object half a second later.
  void DestroyParticle(engine::SceneObject& Explosion);

 private:
  void launch(const engine::SceneObject& shot);
  // Sends a remote call to every player through the car's network view; outside a room it is dropped.
  void sendToAll(const char* method);
  void announceFinish();
  void registerRemoteCalls();
  void showVehicle(bool shown);

  engine::Routine WaitAnim(float LightboltWait);
  engine::Routine WaitGhostPower(float WaitingTimeGhostPower);
  engine::Routine DeactivatePowerReel(float waitTime);
  engine::Routine DestoryBulletAffterTime(engine::Ref<engine::SceneObject> bullet, float delay);

  // A request to refill the batch on the next frame.
  bool UpdateNoOfMissile = false;
  bool finishAnnounced_ = false;
};

}  // namespace arcade
