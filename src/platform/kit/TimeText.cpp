/*
 * Formats race times and wraps indices.
 */
#include "platform/kit/TimeText.h"

#include <cmath>
#include <cstdio>

namespace kit {

std::string timeToText(float seconds) {
  if (!std::isfinite(seconds) || seconds < 0.0f) return "--:--.--";
  // The 0.001 lifts values that float stores just too low: 0.29f times 100 is about 28.9999992,
  // which would floor to 28.
  const auto hundredths = static_cast<long long>(std::floor(static_cast<double>(seconds) * 100.0 + 1e-3));
  char text[32];
  std::snprintf(text, sizeof text, "%02lld:%02lld.%02lld", hundredths / 6000, hundredths / 100 % 60, hundredths % 100);
  return text;
}

int wrapClamp(int index, int count) noexcept {
  if (count <= 0) return 0;
  const int r = index % count;
  // The remainder keeps the sign of index: -1 with count 4 gives -1, then 3.
  return r < 0 ? r + count : r;
}

}  // namespace kit
