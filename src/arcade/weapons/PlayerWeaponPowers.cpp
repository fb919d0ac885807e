// The timed power-ups of PlayerWeapon and their common ends.
#include "arcade/weapons/PlayerWeapon.h"

#include "arcade/weapons/PowerReelSteps.h"
#include "foundation/EffectSounds.h"
#include "foundation/PreferenceKeys.h"
#include "multiplayer/protocol/RemoteCalls.h"
#include "platform/engine/Shown.h"
#include "platform/engine/Engine.h"
#include "platform/engine/media/MeshRenderer.h"
#include "platform/physics/BoxCollider.h"
#include "race/laps/LapTrack.h"

namespace arcade {
namespace {

using engine::setShown;

// The material properties ghost mode switches on the fitted extras.
constexpr const char* fadeProperty = "Fade";
constexpr int fadeValue = 3;
constexpr const char* opaqueProperty = "Opaque";
constexpr int opaqueValue = 0;

// Variant 0 or 1 of an extra; -1 (none) and any other value fit nothing.
engine::SceneObject* fitted(int variant, const engine::Ref<engine::SceneObject>& first,
                            const engine::Ref<engine::SceneObject>& second) {
  if (variant == 0) return first.get();
  if (variant == 1) return second.get();
  return nullptr;
}

}  // namespace

// There is one bolt object, moved rather than cloned, so WaitAnim has to hang it under the car
// again after the 15 seconds.
void PlayerWeapon::LightBolt() {
  foundation::playEffect(engine(), foundation::Effect::LightBolt, transform().position());
  powerreel::stop(engine());
  if (engine::SceneObject* bolt = LightBoltObj.get()) {
    bolt->setActive(true);
    bolt->transform().setParent(nullptr, true);  // it stays on the road where the car was
  }
  powerreel::showInUse(engine(), true);
  startRoutine(WaitAnim(lightBoltSeconds));
}

void PlayerWeapon::NosPower() {
  foundation::playEffect(engine(), foundation::Effect::Nitrous, transform().position());
  // While this is true, update adds the thrust: an acceleration of 10 for 2 seconds is about 20
  // units of speed. WaitAnim clears it.
  IsNOS = true;
  powerreel::showInUse(engine(), true);
  setShown(NosFlame, true);
  powerreel::stop(engine());
  startRoutine(WaitAnim(shortPowerSeconds));
}

void PlayerWeapon::shield() {
  foundation::playEffect(engine(), foundation::Effect::Shield, transform().position());
  powerreel::stop(engine());
  powerreel::showInUse(engine(), true);
  setShown(Shield, true);
  startRoutine(WaitAnim(shortPowerSeconds));
}

void PlayerWeapon::OilSpil() {
  if (race::laptrack::isSinglePlayer(engine())) {
    oilSpillPower();
  } else {
    // The sender's own spill comes from this call too, since it goes to every player; running
    // oilSpillPower here as well would drop a second one.
    sendToAll(multiplayer::RemoteCall::oilSpillPower);
  }
}

void PlayerWeapon::oilSpillPower() {
  engine().log().info(carLabel() + " spills oil");
  foundation::playEffect(engine(), foundation::Effect::OilSpill, transform().position());
  powerreel::stop(engine());
  powerreel::showInUse(engine(), true);
  if (const engine::SceneObject* model = oilSpillObj.get()) {
    // Under the car with the model's own local placement, then left on the road where the car is.
    engine::SceneObject& spill = engine().instantiate(*model, &transform());
    // Set before the clone is activated, so that cars pass through the spill instead of hitting a
    // solid box.
    if (auto* box = spill.getComponent<physics::BoxCollider>()) box->isTrigger = true;
    spill.setActive(true);
    engine::SceneObject* road = Controller.get();
    spill.transform().setParent(road != nullptr ? &road->transform() : nullptr, true);
  }
  startRoutine(WaitAnim(oilSpillSeconds));
}

void PlayerWeapon::GhostPower() {
  foundation::playEffect(engine(), foundation::Effect::Ghost, transform().position());
  powerreel::stop(engine());
  powerreel::showInUse(engine(), true);
  setShown(GhostPlayer, true);
  showVehicle(false);
  OnPowerBumper(true);
  // One wait should run per use. In a room GhostPowerControle starts it when the call reaches this
  // car, so starting it here as well would run it twice.
  if (race::laptrack::isSinglePlayer(engine())) {
    startRoutine(WaitGhostPower(ghostSeconds));
  } else {
    sendToAll(multiplayer::RemoteCall::GhostPowerControle);
  }
}

// On other players' devices this hides just the parts in vehicle; GhostPlayer and the extras'
// ghost look are switched on in GhostPower, where the button was pressed.
void PlayerWeapon::GhostPowerControle() {
  engine().log().info(carLabel() + " goes ghost");
  showVehicle(false);
  startRoutine(WaitGhostPower(ghostSeconds));
}

void PlayerWeapon::showVehicle(bool shown) {
  for (const engine::Ref<engine::SceneObject>& part : vehicle) setShown(part, shown);
}

// Entry and exit both read the saved choice afresh, so a choice changed during ghost mode makes
// the exit act on the newly chosen extra.
void PlayerWeapon::OnPowerBumper(bool EnterIn) {
  BumperInt = engine().preferences().getInt(foundation::keys::IndexBumper);
  RampInt = engine().preferences().getInt(foundation::keys::IndexRamp);
  for (engine::SceneObject* extra : {fitted(BumperInt, Bumper1, Bumper2), fitted(RampInt, Ramp1, Ramp2)}) {
    if (extra == nullptr) continue;
    auto* renderer = extra->getComponent<engine::MeshRenderer>();
    engine::Material* own = renderer != nullptr ? renderer->material() : nullptr;
    if (own == nullptr) continue;
    // Entry writes Fade and exit writes Opaque; the colour is the one value that both write.
    if (EnterIn) {
      own->setInt(fadeProperty, fadeValue);
      own->setColor(Col1);
    } else {
      own->setInt(opaqueProperty, opaqueValue);
      own->setColor(Col2);
    }
  }
}

// Waits overlap and are not cancelled. With nitrous at 0 s and a shield at 1 s, the nitrous end at
// 2 s hides the shield after one second, and the shield's own end repeats these steps at 3 s.
engine::Routine PlayerWeapon::WaitAnim(float LightboltWait) {
  co_await engine::WaitForSeconds{LightboltWait};
  powerreel::showInUse(engine(), false);
  powerreel::hide(engine());
  // Any power-up's end ends them all.
  setShown(Shield, false);
  setShown(LightBoltObj, false);
  setShown(oilSpillObj, false);
  powerreel::release();
  setShown(NosFlame, false);
  IsNOS = false;
  engine::SceneObject* bolt = LightBoltObj.get();
  // The holder is found by its position among the car's children, so reordering them changes where
  // the bolt goes.
  engine::Transform* holder = transform().child(boltHolderChild);
  if (bolt != nullptr && holder != nullptr) bolt->transform().setParent(holder, true);
}

// WaitAnim does not touch the ghost look, so the car's parts are shown again only when this
// routine reaches its end.
engine::Routine PlayerWeapon::WaitGhostPower(float WaitingTimeGhostPower) {
  co_await engine::WaitForSeconds{WaitingTimeGhostPower};
  powerreel::showInUse(engine(), false);
  OnPowerBumper(false);
  setShown(GhostPlayer, false);
  showVehicle(true);
  powerreel::hide(engine());
  powerreel::release();
}

}  // namespace arcade
