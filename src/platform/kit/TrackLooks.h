#pragma once
// The colours a dressed circuit is drawn in (main colour "_Color" of each part's material).
#include "platform/engine/media/Color.h"

namespace kit::trackLooks {

inline const engine::Color road{0.30f, 0.31f, 0.34f, 1.0f};
inline const engine::Color roadLine{0.93f, 0.93f, 0.9f, 1.0f};  // edge lines, grid marks, the line's light squares
inline const engine::Color lineDark{0.06f, 0.06f, 0.07f, 1.0f};
inline const engine::Color grass{0.31f, 0.52f, 0.23f, 1.0f};
inline const engine::Color runoff{0.74f, 0.66f, 0.49f, 1.0f};  // gravel beyond the kerbs
inline const engine::Color kerbRed{0.80f, 0.12f, 0.10f, 1.0f};
inline const engine::Color kerbWhite{0.94f, 0.94f, 0.92f, 1.0f};
inline const engine::Color wall{0.80f, 0.81f, 0.78f, 1.0f};      // wall panels, in turn with...
inline const engine::Color wallBand{0.18f, 0.32f, 0.68f, 1.0f};  // ...blue ones
inline const engine::Color sky{0.53f, 0.72f, 0.92f, 1.0f};  // the race cameras' background

}  // namespace kit::trackLooks
