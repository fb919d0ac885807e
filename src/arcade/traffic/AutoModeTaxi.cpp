#include "arcade/traffic/AutoModeTaxi.h"

#include <span>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"

namespace arcade {

void AutoModeTaxi::awake() {
  Clone.clear();
  startRoutine(firstWave());
  invokeRepeating("InstantiateAndMove", [this] { InstantiateAndMove(); }, firstPedestriansAfter, pedestriansEvery);
}

namespace {

// Each car of a wave shows after its wait (seconds since the one before).
constexpr AutoModeTaxi::Show kFirstWave[] = {{6.0f, 0}, {10.0f, 1}, {25.0f, 2}, {25.0f, 3}, {23.0f, 4}};
constexpr AutoModeTaxi::Show kSecondWave[] = {{10.0f, 5}, {15.0f, 6}, {15.0f, 7}, {20.0f, 8}, {15.0f, 9}};

}  // namespace

engine::Routine AutoModeTaxi::firstWave() {
  co_await engine::WaitForSeconds{7.0f};
  createWave(PoliceAnimation, TaxiAnimation);
  co_await showInTurn(kFirstWave);  // entry 2 is entry 1 again: nothing new shows at 48 s
  co_await engine::WaitForSeconds{15.0f};
  startRoutine(secondWave());
}

engine::Routine AutoModeTaxi::secondWave() {
  createWave(PoliceAnimationForward, TaxiAnimationForward);
  co_await showInTurn(kSecondWave);  // entry 7 repeats entry 6
}

engine::Routine AutoModeTaxi::showInTurn(std::span<const Show> shows) {
  for (const Show& show : shows) {
    co_await engine::WaitForSeconds{show.wait};
    activate(show.entry);
  }
}

void AutoModeTaxi::createWave(const engine::Ref<engine::SceneObject>& police,
                              const engine::Ref<engine::SceneObject>& taxi) {
  addCar(police);
  addCar(police);
  Clone.push_back(Clone.back());
  addCar(taxi);
  addCar(taxi);
}

void AutoModeTaxi::addCar(const engine::Ref<engine::SceneObject>& carTemplate) {
  if (!carTemplate) {
    // Keep the entry so later entries keep their places in the timetable.
    engine().log().error("AutoModeTaxi: a traffic car template is not set");
    Clone.emplace_back();
    return;
  }
  engine::SceneObject& car = engine().instantiate(*carTemplate, Parent.get());
  car.setActive(false);
  Clone.emplace_back(car);
  GO = car;
}

void AutoModeTaxi::activate(std::size_t entry) {
  if (entry < Clone.size() && Clone[entry]) Clone[entry]->setActive(true);
}

void AutoModeTaxi::InstantiateAndMove() {
  for (const engine::Ref<engine::Transform>& point : spwanPoints) {
    if (IndexTemplate < 0 || IndexTemplate >= pedestrianTemplates) return;
    if (!point) continue;  // a spawn point removed from the scene: the next one gets this template
    const auto index = static_cast<std::size_t>(IndexTemplate);
    IndexTemplate = (IndexTemplate + 1) % pedestrianTemplates;
    if (index >= HumanBodyTemplate.size() || !HumanBodyTemplate[index]) {
      engine().log().error("AutoModeTaxi: pedestrian template " + std::to_string(index) + " is not set");
      continue;
    }
    character = engine().instantiate(*HumanBodyTemplate[index], point.get());
  }
}

}  // namespace arcade
