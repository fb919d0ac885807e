#pragma once
// A race's inputs: the player's car's controls for every physics step from the start, and the
// resets the player asked for between steps. A race opened with the same seed and fed these
// controls runs the same race again.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/kit/ControlsTap.h"
#include "platform/kit/replay/SealedFile.h"

namespace kit::replay {

struct InputRecording {
  std::uint32_t seed = 0;  // the race's random numbers were seeded with it as the race opened
  std::string track;       // the track it was driven on
  std::vector<StepControls> steps;
  // Steps before whose controls the player reset the car (ascending).
  std::vector<std::uint32_t> resets;
};

inline constexpr FileKind raceRecordingFile{"RRAC", 1, "race recording"};

// Steps are coded by what changed from the step before; a run of unchanged steps takes a few
// bytes. Controls are kept bit for bit: a rounded pedal would drive another race.
std::string encodeRecording(const InputRecording& recording);
// Nothing when the payload is malformed.
std::optional<InputRecording> decodeRecording(std::string_view payload);

}  // namespace kit::replay
