#include "arcade/traffic/AutoModeTaxi.h"

#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"

namespace arcade {

void AutoModeTaxi::awake() {
  Clone.clear();
  startRoutine(firstWave());
  invokeRepeating("InstantiateAndMove", [this] { InstantiateAndMove(); }, firstPedestriansAfter, pedestriansEvery);
}

engine::Routine AutoModeTaxi::firstWave() {
  co_await engine::WaitForSeconds{7.0f};
  createWave(PoliceAnimation, TaxiAnimation);
  co_await engine::WaitForSeconds{6.0f};
  activate(0);
  co_await engine::WaitForSeconds{10.0f};
  activate(1);
  co_await engine::WaitForSeconds{25.0f};
  activate(2);  // the same car as entry 1: nothing new shows
  co_await engine::WaitForSeconds{25.0f};
  activate(3);
  co_await engine::WaitForSeconds{23.0f};
  activate(4);
  co_await engine::WaitForSeconds{15.0f};
  startRoutine(secondWave());
}

engine::Routine AutoModeTaxi::secondWave() {
  createWave(PoliceAnimationForward, TaxiAnimationForward);
  co_await engine::WaitForSeconds{10.0f};
  activate(5);
  co_await engine::WaitForSeconds{15.0f};
  activate(6);
  co_await engine::WaitForSeconds{15.0f};
  activate(7);  // the same car as entry 6
  co_await engine::WaitForSeconds{20.0f};
  activate(8);
  co_await engine::WaitForSeconds{15.0f};
  activate(9);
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
    if (IndexPrefab < 0 || IndexPrefab >= pedestrianTemplates) return;
    if (!point) continue;  // a spawn point removed from the scene: the next one gets this template
    const auto index = static_cast<std::size_t>(IndexPrefab);
    IndexPrefab = (IndexPrefab + 1) % pedestrianTemplates;
    if (index >= HumanBodyPrefab.size() || !HumanBodyPrefab[index]) {
      engine().log().error("AutoModeTaxi: pedestrian template " + std::to_string(index) + " is not set");
      continue;
    }
    character = engine().instantiate(*HumanBodyPrefab[index], point.get());
  }
}

}  // namespace arcade
