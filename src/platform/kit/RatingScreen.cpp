/*
 * Shows the race's order as a pool of cloned rows, filled again on each order change. Times come
 * from the screen's own RaceClock, so a running car's time moves on only when refresh() is called.
 */
#include "platform/kit/RatingScreen.h"

#include "platform/engine/Engine.h"
#include "platform/kit/CarController.h"
#include "platform/kit/RaceState.h"
#include "platform/kit/RatingRow.h"

namespace kit {
void RatingScreen::start() {
  RaceState* race = currentRace();
  if (race == nullptr) return;
  clock_.follow(*race, engine());
  orderWatch_ = race->ratingOfPlayersChanged().subscribe([this] { refresh(); });
  refresh();
}

void RatingScreen::refresh() {
  RaceState* race = currentRace();
  engine::SceneObject* rowShape = rowTemplate.get();
  if (race == nullptr || rowShape == nullptr) return;
  const std::vector<CarController*> cars = carsInRaceOrder(*race);
  // The pool grows and never shrinks: when 4 cars become 3, the fourth row is hidden below and
  // kept for reuse.
  while (rows_.size() < cars.size()) {
    engine::SceneObject& row = engine().instantiate(*rowShape, rowsParent.get());
    row.setActive(true);
    Row entry{row, nullptr};
    for (engine::Component* part : row.components()) {
      // The first component that implements RatingRow gets the data; a clone without one is still
      // shown but stays unfilled.
      if (auto* view = dynamic_cast<RatingRow*>(part); view != nullptr && entry.view == nullptr) entry.view = view;
    }
    rows_.push_back(entry);
  }
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    engine::SceneObject* row = rows_[i].object.get();
    // Checked before view is used, because view is a plain pointer to a component of this object.
    if (row == nullptr) continue;
    row->setActive(i < cars.size());
    if (i < cars.size() && rows_[i].view != nullptr) {
      rows_[i].view->UpdateRow(cars[i]->playerName, static_cast<int>(i) + 1, clock_.raceTime(*cars[i]));
    }
  }
}

}  // namespace kit
