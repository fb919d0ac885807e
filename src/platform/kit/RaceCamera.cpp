#include "platform/kit/RaceCamera.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/media/Camera.h"
#include "platform/kit/CarController.h"
#include "platform/kit/RaceState.h"

namespace kit {
namespace {

// The share of the way to the target covered in dt at the given sharpness (frame-rate independent).
float closing(float sharpness, float dt) { return sharpness <= 0.0f ? 1.0f : 1.0f - std::exp(-sharpness * dt); }

glm::vec3 flatForward(const engine::Transform& transform, glm::vec3 fallback) {
  glm::vec3 forward = transform.forward();
  forward.y = 0.0f;
  const float length = glm::length(forward);
  return length > 1e-3f ? forward / length : fallback;
}

}  // namespace

const std::vector<RaceCameraView>& RaceCamera::views() {
  static const std::vector<RaceCameraView> all = {
      {"Chase", 6.5f, 2.4f, 4.0f, 1.0f, 60.0f, 8.0f},
      {"Far", 11.0f, 4.0f, 6.0f, 1.0f, 55.0f, 6.0f},
      {"High", 16.0f, 10.0f, 4.0f, 0.0f, 55.0f, 5.0f},
      {"Bonnet", -1.0f, 1.3f, 20.0f, 1.0f, 70.0f, 0.0f},
  };
  return all;
}

const RaceCameraView& RaceCamera::view() const { return views()[static_cast<std::size_t>(view_)]; }

void RaceCamera::nextCamera() {
  view_ = (view_ + 1) % static_cast<int>(views().size());
  if (auto* camera = getComponent<engine::Camera>()) camera->setFieldOfView(view().fieldOfView);
  if (const CarController* car = followed_.get()) follow(*car, true);
}

CarController* RaceCamera::followedCar() const {
  if (CarController* car = carToFollow.get()) return car;
  const RaceState* race = currentRace();
  return race != nullptr ? race->playerCar().get() : nullptr;
}

void RaceCamera::start() {
  if (auto* camera = getComponent<engine::Camera>()) camera->setFieldOfView(view().fieldOfView);
}

void RaceCamera::lateUpdate() {
  if (!nextCameraKey.empty() && engine().input().getKeyDown(nextCameraKey)) nextCamera();
  CarController* car = followedCar();
  if (car == nullptr) return;
  const bool jump = followed_.get() != car;
  if (jump) followed_ = engine::Ref<CarController>(*car);
  follow(*car, jump);
}

void RaceCamera::follow(const CarController& car, bool jump) {
  const RaceCameraView& v = view();
  const engine::Transform& target = car.transform();
  const float dt = engine().time().deltaTime();
  const glm::vec3 forward = flatForward(target, heading_);
  if (jump) {
    heading_ = forward;
  } else {
    const glm::vec3 eased = heading_ + (forward - heading_) * closing(v.sharpness, dt);
    // A car turned right round in one step would make the mix vanish: then take its heading.
    heading_ = glm::length(eased) > 1e-3f ? glm::normalize(eased) : forward;
  }
  const glm::vec3 up{0.0f, 1.0f, 0.0f};
  const glm::vec3 carAt = target.position();
  const glm::vec3 wanted = carAt - heading_ * v.distance + up * v.height;
  engine::Transform& self = transform();
  const glm::vec3 at = jump ? wanted : self.position() + (wanted - self.position()) * closing(v.sharpness, dt);
  self.setPosition(at);
  self.lookAt(carAt + heading_ * v.lookAhead + up * v.lookHeight);
}

}  // namespace kit
