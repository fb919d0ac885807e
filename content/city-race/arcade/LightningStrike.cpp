// What a car shows when the lightning bolt strikes it: the bolt switches the car's animator on for
// half a second, and the animator plays "Struck", in which the body jolts up and shakes from side
// to side and settles back where it was before the half second is over.
#include <cmath>
#include <memory>

#include <glm/vec3.hpp>

#include "content/cars/GarageCars.h"
#include "content/city-race/arcade/ArcadeParts.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/media/Animator.h"
#include "platform/engine/media/AnimatorController.h"
#include "platform/kit/TemplateLibrary.h"

namespace cityrace::arcadeparts {
namespace {

constexpr const char* bodyName = "Look";
constexpr float strikeSeconds = 0.4f;
constexpr float jolt = 0.35f;   // metres up at the height of the strike
constexpr float shake = 0.08f;  // metres to each side
constexpr float shakes = 3.0f;  // side-to-side swings in the strike
constexpr float pi = 3.14159265f;

engine::AnimatorControllerPtr strikeFor(glm::vec3 bodyRest) {
  auto controller = std::make_shared<engine::AnimatorController>("LightningStrike");
  engine::AnimatorState& struck = controller->addState("Struck");
  struck.length = strikeSeconds;
  struck.motion = [bodyRest](engine::Animator& animator, float t) {
    engine::Transform* body = animator.transform().find(bodyName);
    if (body == nullptr) return;
    const float side = shake * std::sin(2.0f * pi * shakes * t) * (1.0f - t);
    body->setLocalPosition(bodyRest + glm::vec3{side, jolt * std::sin(pi * t), 0.0f});
  };
  return controller;
}

}  // namespace

void fitLightningStrike() {
  for (const std::string& name : garagecars::garageCarNames()) {
    engine::SceneObject* car = kit::TemplateLibrary::find(name);
    auto* animator = car != nullptr ? car->getComponent<engine::Animator>() : nullptr;
    engine::Transform* body = car != nullptr ? car->transform().find(bodyName) : nullptr;
    if (animator == nullptr || body == nullptr || animator->controller() != nullptr) continue;
    animator->setController(strikeFor(body->localPosition()));
  }
}

}  // namespace cityrace::arcadeparts
