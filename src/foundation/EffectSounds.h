#pragma once
// The game's effect sounds by what happened: one shared clip each (the front end makes its samples
// from the clip's name), played once at a world position through the effects group.
#include <glm/vec3.hpp>

#include "platform/engine/media/AudioClip.h"

namespace engine {
class Engine;
}

namespace foundation {

enum class Effect { Coin, PrizeBox, Impact, LightBolt, Nitrous, Shield, OilSpill, Ghost, Missile, Gun };

const engine::AudioClipPtr& effectClip(Effect effect);
void playEffect(engine::Engine& engine, Effect effect, glm::vec3 position, float volume = 1.0f);

}  // namespace foundation
