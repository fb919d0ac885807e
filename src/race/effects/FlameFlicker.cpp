/*
 * Mixes the colour found at wake with the hot one by a fresh scatter value each frame.
 */
#include "race/effects/FlameFlicker.h"

#include <glm/common.hpp>

#include "platform/engine/media/Material.h"
#include "platform/engine/media/MeshRenderer.h"

namespace raceeffects {

void FlameFlicker::awake() {
  if (const auto* renderer = getComponent<engine::MeshRenderer>()) {
    // Taken before update first overrides the colour; without a renderer or colour the default
    // blue stays.
    if (const auto colour = renderer->resolvedColor(engine::Material::colorProperty)) cool_ = *colour;
  }
}

// Alpha is mixed too, which makes the strength waver.
engine::Color FlameFlicker::colourAt(float heat) const { return glm::mix(cool_, hot, glm::clamp(heat, 0.0f, 1.0f)); }

void FlameFlicker::update() {
  auto* renderer = getComponent<engine::MeshRenderer>();
  if (renderer == nullptr) return;
  engine::MaterialPropertyBlock block;
  block.setColor(engine::Material::colorProperty, colourAt(flicker_.next()));
  renderer->setPropertyBlock(block);
}

}  // namespace raceeffects
