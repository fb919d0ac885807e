#pragma once
// Music made in code: a loop of a few bars (a bass line, chords and a lead), one per kind of
// screen. Every note fades out before the next starts and the loop is a whole number of bars, so
// it repeats without a seam.
#include <string_view>
#include <vector>

namespace frontend {

inline constexpr float musicLoopSeconds = 8.0f;  // four bars of 4/4 at 120 beats a minute

// Mono samples at the procedural rate of the named loop ("menu music", "race music", "results
// music"); empty for another name. Names match exactly: the caller lowers them.
std::vector<float> musicLoop(std::string_view name);

}  // namespace frontend
