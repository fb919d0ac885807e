#pragma once
// How far two pictures of the same size are apart, channel by channel (alpha left out): for
// checking that a faster way of drawing leaves the picture as it was, give or take rounding.
#include <optional>

#include "platform/frontend/Picture.h"

namespace frontend {

struct PictureDifference {
  int largest = 0;              // the largest difference of one channel, 0..255
  double mean = 0.0;            // over all channels of all pixels
  double shareAbove8 = 0.0;     // of the pixels with a channel more than 8 apart, 0..1
};

// Nothing when the sizes differ.
std::optional<PictureDifference> compare(const Picture& a, const Picture& b);

}  // namespace frontend
