#pragma once
// A self-play step that taps widgets in turn, each once it is shown and clickable (after letting
// the screen settle for some frames: a strip that slides in, a list that lays itself out), and is
// done when its goal holds.
#include <functional>
#include <string>
#include <vector>

#include "SelfPlay.h"

namespace app {

struct Tap {
  std::string path;
  int settleFrames = 1;  // frames to let pass before the tap, counted once the previous tap landed
};

SelfPlayStep tapThroughStep(std::string name, std::vector<Tap> taps,
                            std::function<bool(SelfPlayContext&)> goal, double timeoutSeconds = 60.0);

}  // namespace app
