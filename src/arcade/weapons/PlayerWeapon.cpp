/*
 * Fires the car's gun and missiles, keeps the missile batch and announces the local car's finish
 * to the room. Once per frame, update polls the gun key, carries out a pending refill, pushes the
 * car while the nitrous power-up has IsNOS set, and checks the lap count. Both weapons go through
 * launch, which hands the shot to a timed removal routine. Remote calls come in through the
 * handlers that awake registers.
 */
#include "arcade/weapons/PlayerWeapon.h"

#include "arcade/weapons/PowerReelSteps.h"
#include "arcade/weapons/RaceEndCountdown.h"
#include "foundation/EffectSounds.h"
#include "foundation/SceneObjectNames.h"
#include "multiplayer/protocol/RemoteCalls.h"
#include "platform/engine/Shown.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Rigidbody.h"
#include "platform/rooms/views/NetworkViewComponent.h"
#include "race/laps/LapController.h"
#include "race/laps/LapTrack.h"

namespace arcade {

void PlayerWeapon::awake() {
  // The count is static and so shared by all copies of the car: any copy's awake refills it.
  NoOfMissile = fullBatch;
  UpdateNoOfMissile = false;
  IsNOS = false;
  if (engine::SceneObject* found = engine().find(foundation::objectNames::Controller)) Controller = found->ref();
  registerRemoteCalls();
}

// The names registered here must match those given to sendToAll. A car with no network view on
// itself or a parent registers nothing.
void PlayerWeapon::registerRemoteCalls() {
  auto* view = sceneObject().getComponentInParent<rooms::views::NetworkViewComponent>();
  if (view == nullptr) return;
  view->registerRemoteCall(*this, multiplayer::RemoteCall::LoadLapFinshed,
                           [this](const rooms::Arguments&, int) { LoadLapFinshed(); });
  view->registerRemoteCall(*this, multiplayer::RemoteCall::oilSpillPower,
                           [this](const rooms::Arguments&, int) { oilSpillPower(); });
  view->registerRemoteCall(*this, multiplayer::RemoteCall::GhostPowerControle,
                           [this](const rooms::Arguments&, int) { GhostPowerControle(); });
}

void PlayerWeapon::update() {
  if (engine().input().getKeyDown("space")) Fire();
  if (UpdateNoOfMissile) {
    NoOfMissile = fullBatch;
    UpdateNoOfMissile = false;
  }
  if (IsNOS) {
    if (auto* body = getComponent<physics::Rigidbody>()) {
      // Acceleration mode leaves mass out, so heavy and light cars gain the same speed.
      body->addForce(transform().forward() * forceamount, physics::ForceMode::Acceleration);
    }
  }
  announceFinish();
}

// Once per finish, from the player's own car (the copies of the others' cars on this device stay
// quiet); a count below the finish, as at a race's start, clears the latch.
void PlayerWeapon::announceFinish() {
  if (race::LapController::LapCounter != race::LapController::lapsToFinish) {
    finishAnnounced_ = false;
    return;
  }
  if (finishAnnounced_) return;
  auto* view = sceneObject().getComponentInParent<rooms::views::NetworkViewComponent>();
  // Returns before the latch is set, so a view that is bound later can still announce while the
  // counter stays at the finish.
  if (view == nullptr || !view->isBound() || !view->isMine()) return;
  finishAnnounced_ = true;
  sendToAll(multiplayer::RemoteCall::LoadLapFinshed);
}

void PlayerWeapon::sendToAll(const char* method) {
  auto* view = sceneObject().getComponentInParent<rooms::views::NetworkViewComponent>();
  // Outside a room the car is no network object and the call is dropped, as the room service would.
  if (view == nullptr || !view->isBound()) return;
  view->remoteCall(method, rooms::Target::All);
}

std::string PlayerWeapon::carLabel() const {
  const auto* view = sceneObject().getComponentInParent<rooms::views::NetworkViewComponent>();
  if (view == nullptr || !view->isBound()) return sceneObject().name();
  return "the car of player " + std::to_string(view->ownerActor());
}

void PlayerWeapon::launch(const engine::SceneObject& shot) {
  const engine::Transform* muzzle = bulletSpawn.get();
  if (muzzle == nullptr) {
    engine().log().warning(sceneObject().name() + " has no muzzle (bulletSpawn); nothing is fired");
    return;
  }
  const glm::vec3 own = shot.transform().eulerAngles();
  // Pitch and roll come from the template, yaw from the car: a template at (90, 0, 0) on a car
  // facing 45 gives (90, 45, 0). The launch impulse follows the muzzle and does not depend on
  // this.
  const glm::quat heading = engine::quatFromEuler({own.x, transform().eulerAngles().y, own.z});
  engine::SceneObject& fired = engine().instantiate(shot, muzzle->position(), heading);
  if (auto* body = fired.getComponent<physics::Rigidbody>()) {
    body->addForce(muzzle->forward() * bulletSpeed, physics::ForceMode::Impulse);
  }
  startRoutine(DestoryBulletAffterTime(fired.ref(), lifeTime));
}

void PlayerWeapon::Fire() {
  const engine::SceneObject* bullet = bulletTemplate.get();
  if (bullet == nullptr) return;
  launch(*bullet);
  foundation::playEffect(engine(), foundation::Effect::Gun, transform().position());
}

// A full batch counts 4, 3, 2, 1, 0: the fourth click still fires, then stops the reel and starts
// the tail that ends in a refill. A click at zero fires nothing but runs the tail again.
void PlayerWeapon::OnMissileClik() {
  if (NoOfMissile < 1) {
    powerreel::stop(engine());
    powerreel::showInUse(engine(), false);
    powerreel::release();
  } else {
    powerreel::showInUse(engine(), true);
    if (const engine::SceneObject* missile = MissileTemplate.get()) {
      launch(*missile);
      foundation::playEffect(engine(), foundation::Effect::Missile, transform().position());
    }
    --NoOfMissile;
  }
  if (NoOfMissile <= 0) {
    powerreel::stop(engine());
    powerreel::release();
    startRoutine(DeactivatePowerReel(reelTailSeconds));
  }
}

void PlayerWeapon::LoadLapFinshed() {
  engine::setShown(race::laptrack::childOf(engine(), foundation::objectNames::DriftStatisticsCanvas,
                                                         RaceEndCountdown::finishPanelChild),
                           true);
  engine::SceneObject* canvas = engine().find(foundation::objectNames::DriftStatisticsCanvas);
  // The countdown is begun on the canvas, or on this car when the scene has no canvas.
  RaceEndCountdown::begin(canvas != nullptr ? *canvas : sceneObject(), leaderBoardSeconds);
}

void PlayerWeapon::DestroyParticle(engine::SceneObject& Explosion) { engine().destroy(Explosion, particleSeconds); }

engine::Routine PlayerWeapon::DeactivatePowerReel(float waitTime) {
  co_await engine::WaitForSeconds{waitTime};
  powerreel::hide(engine());
  powerreel::release();
  // Set after the wait, so the refill does not come until the tail is over.
  UpdateNoOfMissile = true;
}

// Runs on the weapon, for gun shots and missiles alike. The shot may be gone when the wait ends,
// so the Ref is resolved only then.
engine::Routine PlayerWeapon::DestoryBulletAffterTime(engine::Ref<engine::SceneObject> bullet, float delay) {
  co_await engine::WaitForSeconds{delay};
  powerreel::showInUse(engine(), false);
  if (engine::SceneObject* present = bullet.get()) engine().destroy(*present);
}


}  // namespace arcade
