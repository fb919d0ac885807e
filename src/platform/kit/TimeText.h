#pragma once
// The kit's display form of a race time and its wrap-around index clamp.
#include <string>

namespace kit {

// "mm:ss.cc" (minutes keep growing past 59), hundredths truncated; "--:--.--" for a negative or
// non-finite time.
std::string timeToText(float seconds);

// Brings index into 0 .. count - 1 by adding or subtracting count as often as needed; 0 when
// count is not positive.
int wrapClamp(int index, int count) noexcept;

}  // namespace kit
