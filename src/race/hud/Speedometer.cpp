#include "race/hud/Speedometer.h"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <string>

#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/physics/Rigidbody.h"

namespace race {

void Speedometer::update() {
  const physics::Rigidbody* body = target.get();
  if (body == nullptr) return;
  speed = glm::length(body->velocity()) * milesPerHourPerMetrePerSecond;
  const float shown = speed * 2.0f;
  if (engine::ui::Text* label = speedLabel.get()) label->setText(std::to_string(static_cast<int>(shown)));
  if (engine::ui::RectTransform* needle = arrow.get()) {
    // Without a scale the needle stays at its start rather than reading a division by zero.
    const float share = maxSpeed > 0.0f ? std::clamp(shown / maxSpeed, 0.0f, 1.0f) : 0.0f;
    needle->transform().setLocalEulerAngles({0.0f, 0.0f, glm::mix(minSpeedArrowAngle, maxSpeedArrowAngle, share)});
  }
}

}  // namespace race
