#pragma once
// The lap count as the automation console shows it.
#include <optional>
#include <string>

namespace engine {
class Engine;
}

namespace race {

// `laps count=<laps done> checkpoint=<0|1> line=<0|1>` (the checkpoint passed since the last count,
// the line armed to count) while a start/finish line is in the scene; none otherwise.
std::optional<std::string> lapStateLine(engine::Engine& engine);

}  // namespace race
