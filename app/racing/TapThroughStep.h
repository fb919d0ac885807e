#pragma once
// A self-play step that taps widgets in turn, each once it is shown and clickable (after letting
// the screen settle for some frames: a strip that slides in, a list that lays itself out), and is
// done when its goal holds.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "SelfPlay.h"

namespace app {

struct Tap {
  Tap(std::string widget, int settle = 1) : path(std::move(widget)), settleFrames(settle) {}

  std::string path;
  int settleFrames = 1;  // frames to let pass before the tap, counted once the previous tap landed
  std::function<void(SelfPlayContext&)> before;  // just before each try of the tap (may be empty)
};

// A step's goal: the named scene is the active one.
std::function<bool(SelfPlayContext&)> sceneIs(std::string name);

SelfPlayStep tapThroughStep(std::string name, std::vector<Tap> taps,
                            std::function<bool(SelfPlayContext&)> goal, double timeoutSeconds = 60.0);

}  // namespace app
