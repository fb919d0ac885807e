/*
 * Sorts and thins the keys once, on construction, so that evaluate can find its segment by binary
 * search.
 */
#include "platform/kit/Curve.h"

#include <algorithm>

namespace kit {

Curve::Curve(std::vector<CurveKey> keys) {
  std::stable_sort(keys.begin(), keys.end(), [](const CurveKey& a, const CurveKey& b) { return a.x < b.x; });
  for (const CurveKey& key : keys) {
    if (!keys_.empty() && keys_.back().x == key.x) {
      keys_.back() = key;
    } else {
      keys_.push_back(key);
    }
  }
}

float Curve::evaluate(float x) const noexcept {
  if (keys_.empty()) return 1.0f;
  if (x <= keys_.front().x) return keys_.front().y;
  if (x >= keys_.back().x) return keys_.back().y;
  const auto upper = std::upper_bound(keys_.begin(), keys_.end(), x,
                                      [](float value, const CurveKey& key) { return value < key.x; });
  // The two end checks above guarantee a key on both sides, and distinct x values keep the divisor
  // above zero. With keys (0, 0) and (10, 5), x = 4 gives t = 0.4 and y = 2.
  const CurveKey& b = *upper;
  const CurveKey& a = *(upper - 1);
  const float t = (x - a.x) / (b.x - a.x);
  return a.y + (b.y - a.y) * t;
}

}  // namespace kit
