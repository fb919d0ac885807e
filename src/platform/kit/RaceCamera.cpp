/*
 * Places the camera object behind, above or inside the followed car once per frame, in a frame
 * built from the car's level heading. The place is eased, while the point looked at is taken from
 * the car's current pose.
 */
#include "platform/kit/RaceCamera.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "platform/engine/Engine.h"
#include "platform/kit/CarController.h"
#include "platform/kit/RaceState.h"

namespace kit {

void RaceCamera::nextCamera() {
  if (views.empty()) return;
  view_ = (view_ + 1) % static_cast<int>(views.size());
  // Makes the next lateUpdate() jump to the new view instead of gliding there from the old one.
  placed_ = false;
}

CarController* RaceCamera::followed() const {
  if (CarController* car = target.get()) return car;
  RaceState* race = currentRace();
  return race != nullptr ? race->playerCar().get() : nullptr;
}

void RaceCamera::lateUpdate() {
  const CarController* car = followed();
  if (car == nullptr || views.empty()) return;
  const View& view = views[static_cast<std::size_t>(view_) % views.size()];
  // The car's heading without its roll and pitch, so the picture stays level.
  glm::vec3 ahead = car->transform().forward();
  ahead.y = 0.0f;
  // A car pointing straight up or down has no level heading left to normalize, so world z stands
  // in.
  ahead = glm::length(ahead) > 1e-4f ? glm::normalize(ahead) : glm::vec3(0.0f, 0.0f, 1.0f);
  const glm::vec3 right(ahead.z, 0.0f, -ahead.x);
  const glm::vec3 up(0.0f, 1.0f, 0.0f);
  const glm::vec3 origin = car->transform().position();
  auto place = [&](glm::vec3 local) { return origin + right * local.x + up * local.y + ahead * local.z; };

  const glm::vec3 wanted = place(view.offset);
  glm::vec3 position = wanted;
  if (placed_ && view.follow > 0.0f) {
    // Exponential easing closes the same share of the gap at any frame rate: with follow 8 and
    // 0.02 s, 1 - exp(-0.16) is about 0.15.
    const float share = 1.0f - std::exp(-view.follow * engine().time().deltaTime());
    position = transform().position() + (wanted - transform().position()) * share;
  }
  placed_ = true;
  transform().setPosition(position);
  transform().lookAt(place(view.lookAt));
}

}  // namespace kit
