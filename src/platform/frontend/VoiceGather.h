#pragma once
// Reads the sounds the engine's audio sources play now and turns them into mixer voices: volume
// times the voice's scale and its mixer group's level (silent when muted), speed from the pitch,
// and for placed sounds (spatial blend above 0) a loudness that falls with the distance to the
// listener and a pan toward the side the sound is on. Clips without samples get the procedural
// sound of their name.
#include <vector>

#include "platform/frontend/Mixer.h"

namespace engine {
class Engine;
}

namespace frontend {

// Placed sounds keep full loudness up to this distance and fall as minDistance / distance beyond.
inline constexpr float minDistance = 1.0f;

std::vector<MixVoice> gatherVoices(const engine::Engine& engine);

}  // namespace frontend
