/*
 * Builds the race scene that a SceneLayout describes and finds the grid slot a car stands on.
 * While laying the grid, build records the slot positions in slots_, and slotOf compares cars with
 * that record, so its answers refer to the scene built last.
 */
#include "RaceFixture.h"

#include <glm/geometric.hpp>

#include "platform/engine/ui/Text.h"
#include "platform/kit/AiDriver.h"
#include "platform/kit/CarController.h"
#include "platform/kit/InputDriver.h"

namespace racetest {

int RaceFixture::slotOf(const kit::CarController& car) const {
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    // Neighbouring slots are the root of 16 + 36, about 7.2, apart, so the tolerance absorbs
    // rounding and can match one slot at most.
    if (glm::distance(car.transform().position(), slots_[i]) < 0.01f) return static_cast<int>(i);
  }
  return -1;
}

void RaceFixture::build(engine::Scene& scene, const SceneLayout& layout) {
  engine::SceneObject& grid = scene.createObject("Grid");
  // One test may open several races, and positions of an earlier grid would give wrong slot
  // numbers.
  slots_.clear();
  std::vector<engine::Ref<engine::Transform>> slotRefs;
  for (int i = 0; i < layout.slots; ++i) {
    engine::SceneObject& slot = scene.createObject("CarPosition " + std::to_string(i), &grid.transform());
    slot.transform().setPosition({static_cast<float>(i) * 4.0f, 0.5f, -static_cast<float>(i) * 6.0f});
    slots_.push_back(slot.transform().position());
    slotRefs.emplace_back(slot.transform());
  }
  for (std::size_t i = 0; i < layout.cars.size(); ++i) {
    const SceneLayout::PlacedCar& placed = layout.cars[i];
    // Starts at x 100 and z 50, away from the grid, so slotOf gives -1 until the car is moved.
    engine::SceneObject& car = engine_->instantiate(*kit::TemplateLibrary::find(placed.carTemplate),
                                                    {100.0f + 5.0f * static_cast<float>(i), 0.5f, 50.0f}, {});
    if (placed.inputDriver) car.addComponent<kit::InputDriver>();
    if (placed.aiDriver) car.addComponent<kit::AiDriver>();
  }
  auto& controller = scene.createObject("GameController").addComponent<race::GameController>();
  controller.CarPositions = slotRefs;
  if (!layout.debugRegime.empty()) controller.RegimeForDebug = settings_->findRegime(layout.debugRegime);
  if (layout.endGameTimer) {
    // Made as a template, so the timer a race shows is a clone with its own name.
    engine::SceneObject& holder = engine_->createTemplate("EndGameTimer");
    engine_->createObject("Panel", &holder.transform()).addComponent<engine::ui::Text>();
    controller.EndGameTimerHolder = holder;
  }
}

}  // namespace racetest
