#pragma once
// The game's sounds, made in code while there are no sound files: a clip whose samples are not
// loaded is filled by its name (any case): "countdown beep", "start sound", "engine tone" (a loop
// whose pitch the car raises), the slip loops "tyre slip"/"slip_asphalt" and "slip_ground",
// "backfire", "impact", "click", the pickups "coin" (also "coin pick-up") and "prize box", the
// powers "light bolt", "nitrous", "shield", "oil spill", "ghost", "missile" and "gun", and the
// music loops.
#include <string_view>
#include <vector>

#include "platform/engine/media/AudioClip.h"

namespace frontend {

inline constexpr int proceduralSampleRate = 44100;

// Mono samples of the named sound, lengthSeconds long (the sound's own length when 0: a second for
// the effect loops, musicLoopSeconds for music); empty for a name it does not know. Loops repeat
// seamlessly.
std::vector<float> synthesize(std::string_view name, float lengthSeconds = 0.0f);

// Gives a clip without samples the samples of its name; false when it has samples already or the
// name is not one of the procedural sounds.
bool fillProceduralClip(engine::AudioClip& clip);

}  // namespace frontend
