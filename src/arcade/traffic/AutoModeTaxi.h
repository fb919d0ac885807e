#pragma once
// The ambient traffic of a scene on a fixed timetable: police cars and taxis cloned from templates
// that carry their own path animation, switched on one after another in two waves, and a
// pedestrian at each spawn point every 25 seconds, cycling through four pedestrian templates.
#include <cstddef>
#include <span>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace arcade {

class AutoModeTaxi final : public engine::Behaviour {
 public:
  static constexpr int pedestrianTemplates = 4;
  static constexpr float firstPedestriansAfter = 5.0f;
  static constexpr float pedestriansEvery = 25.0f;

  // A step of a wave's timetable: wait, then switch on an entry of Clone.
  struct Show {
    float wait;
    std::size_t entry;
  };

  engine::Ref<engine::SceneObject> TaxiAnimation, PoliceAnimation;
  engine::Ref<engine::SceneObject> TaxiAnimationForward, PoliceAnimationForward;
  engine::Ref<engine::Transform> Parent;
  std::vector<engine::Ref<engine::SceneObject>> Clone;  // the cars in creation order
  engine::Ref<engine::SceneObject> GO;                  // the car created last
  std::vector<engine::Ref<engine::Transform>> spwanPoints;
  std::vector<engine::Ref<engine::SceneObject>> HumanBodyTemplate;
  int IndexTemplate = 0;  // the pedestrian template that comes next, 0-3

  void awake() override;

  // One pedestrian at each spawn point, in order; the template advances after each.
  void InstantiateAndMove();

  engine::SceneObject* lastPedestrian() const noexcept { return character.get(); }

 private:
  engine::Routine firstWave();
  engine::Routine secondWave();
  engine::Routine showInTurn(std::span<const Show> shows);
  // Adds an inactive police car, the same police car again, and two inactive taxis to Clone.
  void createWave(const engine::Ref<engine::SceneObject>& police, const engine::Ref<engine::SceneObject>& taxi);
  void addCar(const engine::Ref<engine::SceneObject>& carTemplate);
  void activate(std::size_t entry);

  engine::Ref<engine::SceneObject> character;
};

}  // namespace arcade
