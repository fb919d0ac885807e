/*
 * Limits an image's fill amount to 0..1, testing NaN separately because std::clamp would let it
 * through.
 */
#include "platform/engine/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

void Image::setFillAmount(float amount) noexcept { fillAmount_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f); }

}  // namespace engine::ui
