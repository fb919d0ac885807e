/*
 * Clones a registered race template by name and turns the copy into a display piece by switching
 * off its player and AI drivers and activating two of its holders.
 */
#include "content/cars/ShowroomCar.h"

#include "content/cars/RaceCarParts.h"
#include "platform/engine/Engine.h"
#include "platform/kit/AiDriver.h"
#include "platform/kit/InputDriver.h"
#include "platform/kit/TemplateLibrary.h"

namespace garagecars {

engine::SceneObject* placeShowroomCar(engine::Engine& engine, const std::string& name, glm::vec3 position,
                                      glm::quat rotation) {
  const engine::SceneObject* original = kit::TemplateLibrary::find(name);
  if (original == nullptr) return nullptr;
  engine::SceneObject& car = engine.instantiate(*original, position, rotation);
  car.setName(name);
  if (auto* driver = car.getComponent<kit::InputDriver>()) driver->setEnabled(false);
  if (auto* driver = car.getComponent<kit::AiDriver>()) driver->setEnabled(false);
  // These are child indices, so the template's child order matters; a null child is passed over.
  for (int holder : {rampChild, bumperChild}) {
    if (engine::Transform* child = car.transform().child(holder)) child->sceneObject().setActive(true);
  }
  return &car;
}

}  // namespace garagecars
