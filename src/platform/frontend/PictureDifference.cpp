/*
 * Compares two pictures pixel by pixel, gathering the sums first and dividing at the end.
 */
#include "platform/frontend/PictureDifference.h"

#include <algorithm>
#include <cstdlib>

namespace frontend {

std::optional<PictureDifference> compare(const Picture& a, const Picture& b) {
  if (a.width != b.width || a.height != b.height || a.rgba.size() != b.rgba.size()) return std::nullopt;
  PictureDifference difference;
  long total = 0;
  long above = 0;
  for (std::size_t pixel = 0; pixel + 3 < a.rgba.size(); pixel += 4) {
    // The worst channel decides for the pixel: differences of 3, 9 and 0 add 12 to the total and
    // count once as above 8.
    int worst = 0;
    for (std::size_t channel = 0; channel < 3; ++channel) {
      const int d = std::abs(static_cast<int>(a.rgba[pixel + channel]) - static_cast<int>(b.rgba[pixel + channel]));
      total += d;
      worst = std::max(worst, d);
    }
    difference.largest = std::max(difference.largest, worst);
    if (worst > 8) ++above;
  }
  const auto pixels = static_cast<double>(a.rgba.size() / 4);
  // Empty pictures of equal size keep the zero defaults, avoiding a division by zero.
  if (pixels > 0) {
    difference.mean = static_cast<double>(total) / (pixels * 3.0);
    difference.shareAbove8 = static_cast<double>(above) / pixels;
  }
  return difference;
}

}  // namespace frontend
