/*
 * Takes the driving away from racing cars on the lifting bridge while its animator plays, then
 * gives it back. An entry that boards records the car in jeep and Mass, switches its driving parts
 * off and starts the animator; the ride routine begun by the same entry undoes this later through
 * releaseAll. The lists are shared between overlapping rides, so one release also reaches cars
 * that other entries boarded.
 */
#include "race/scenery/BrigdeCollider.h"

#include <algorithm>

#include "foundation/SceneObjectNames.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Engine.h"
#include "platform/engine/media/Animator.h"
#include "platform/kit/AiDriver.h"
#include "platform/kit/CarController.h"
#include "platform/physics/Rigidbody.h"
#include "platform/rooms/views/NetworkTransformSync.h"
#include "race/laps/LapTrack.h"

namespace race {
namespace {

template <class Part>
void switchPart(engine::SceneObject& car, bool enabled) {
  if (auto* part = car.getComponent<Part>()) part->setEnabled(enabled);
}

// Gives 0 for a car without a rigid body, so carry still adds an entry and Mass stays in step with
// jeep.
float massOf(const engine::SceneObject& car) {
  const auto* body = car.getComponent<physics::Rigidbody>();
  return body != nullptr ? body->mass() : 0.0f;
}

}  // namespace

void BrigdeCollider::start() { Instance = engine::Ref<BrigdeCollider>(*this); }

void BrigdeCollider::onTriggerEnter(engine::Collider& other) {
  const bool roomRace = !laptrack::isSinglePlayer(engine());
  engine::SceneObject& car = other.sceneObject();
  const bool boards = sceneObject().compareTag(foundation::tags::BridgeOpen) && laptrack::isRacingCar(other);
  if (roomRace) {
    engine().log().info("Mul");
    if (boards) boardRoomRace(car);
  } else {
    engine().log().info("single");
    if (boards) boardSinglePlayer(car);
  }
  startRoutine(ride(roomRace));
}

void BrigdeCollider::boardSinglePlayer(engine::SceneObject& car) {
  carry(car);
  startAnimator();
  engine().log().info(" s");
  stopAiDriver(car);
  switchPart<kit::CarController>(car, false);
}

void BrigdeCollider::boardRoomRace(engine::SceneObject& car) {
  // A car already listed gets no second record, so the mass kept is the one from its first
  // boarding.
  const bool known = std::any_of(jeep.begin(), jeep.end(), [&](const auto& carried) { return carried.get() == &car; });
  if (!known) carry(car);
  // Only the boarding that finds count at 0 enables the animator. ride resets count after 10 + 25
  // = 35 seconds, so a second car 5 seconds later just sets the speed again.
  if (count == 0) {
    count = 1;
    startAnimator();
  }
  if (engine::Animator* lift = animator()) lift->setSpeed(animatorSpeed);
  switchPart<rooms::views::NetworkTransformSync>(car, false);
  switchPart<kit::CarController>(car, false);
  stopAiDriver(car);
  engine().log().info(" Z");
}

// Both lists must grow together: releaseAll pairs jeep[i] with Mass[i].
void BrigdeCollider::carry(engine::SceneObject& car) {
  jeep.emplace_back(car);
  Mass.push_back(massOf(car));
}

// The AI driver sits on the car's root or below it; switching it off stops it driving. One that was
// off (a car the player steers) stays off when the car is handed back.
void BrigdeCollider::stopAiDriver(engine::SceneObject& car) {
  auto* driver = car.getComponentInChildren<kit::AiDriver>(true);
  // A driver that an earlier entry stopped is already off here, so it is not listed twice in
  // stoppedDrivers_.
  if (driver == nullptr || !driver->enabled()) return;
  driver->setEnabled(false);
  stoppedDrivers_.emplace_back(*driver);
}

engine::Animator* BrigdeCollider::animator() const { return Evm ? Evm->getComponent<engine::Animator>() : nullptr; }

void BrigdeCollider::startAnimator() {
  engine::Animator* lift = animator();
  if (lift == nullptr) return;
  lift->setEnabled(true);
  lift->setSpeed(animatorSpeed);
}

void BrigdeCollider::releaseAll(bool roomRace) {
  if (engine::Animator* lift = animator()) lift->setEnabled(false);
  for (std::size_t i = 0; i < jeep.size(); ++i) {
    engine::SceneObject* car = jeep[i].get();
    if (car == nullptr) continue;  // gone with its player
    if (auto* body = car->getComponent<physics::Rigidbody>(); body != nullptr && i < Mass.size()) body->setMass(Mass[i]);
    if (roomRace) switchPart<rooms::views::NetworkTransformSync>(*car, true);
    switchPart<kit::CarController>(*car, true);
  }
  for (const engine::Ref<kit::AiDriver>& driver : stoppedDrivers_) {
    if (driver) driver->setEnabled(true);
  }
  stoppedDrivers_.clear();
}

engine::Routine BrigdeCollider::ride(bool roomRace) {
  co_await engine::WaitForSeconds{rideSeconds};
  releaseAll(roomRace);
  engine().log().info("wait Z");
  co_await engine::WaitForSeconds{restSeconds};
  count = 0;
}

}  // namespace race
