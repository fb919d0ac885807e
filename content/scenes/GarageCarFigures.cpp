/*
 * Polls the displayed models on every update and moves the sliders only when the active model's
 * name changes.
 */
#include "content/scenes/GarageCarFigures.h"

#include "content/cars/GarageCarData.h"
#include "content/cars/GarageCars.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Slider.h"

namespace content {

void GarageCarFigures::update() {
  const engine::SceneObject* shown = nullptr;
  for (const auto& car : cars) {
    if (car && car->activeSelf()) shown = car.get();
  }
  if (shown == nullptr || shown->name() == shown_) return;
  // Stored before the lookup, so a car without figures is looked up once and the sliders keep
  // their previous values.
  shown_ = shown->name();
  const garagecars::CarFigures* figures = garagecars::garageCarFigures(shown_);
  if (figures == nullptr) return;
  if (speed) speed->setValue(figures->speed);
  if (acceleration) acceleration->setValue(figures->acceleration);
  if (handling) handling->setValue(figures->handling);
}

}  // namespace content
