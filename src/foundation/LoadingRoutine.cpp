/*
 * Starts an asynchronous scene load, then redraws the bar and percentage once a frame until the
 * load reports done.
 */
#include "foundation/LoadingRoutine.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/engine/Engine.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace foundation {

std::string percentText(float p, PercentForm form) {
  const float percent = p * 100.0f;
  // 0.125 gives 12.5, which becomes "12%"; 0.375 gives 37.5, which becomes "38%".
  if (form == PercentForm::Whole) {
    // nearbyint rounds in the default mode, to nearest with ties to even.
    return std::to_string(static_cast<long>(std::nearbyint(percent))) + "%";
  }
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.7g%%", static_cast<double>(percent));
  return buffer;
}

// The overlay and scene are taken by value because the routine outlives the call that starts it;
// the engine is held by reference and must outlive the routine.
engine::Routine LoadingRoutine(engine::Engine& engine, LoadingOverlay overlay, std::variant<int, std::string> scene,
                               PercentForm form) {
  if (overlay.loadingPanel) overlay.loadingPanel->setActive(true);
  const engine::AsyncOperation operation =
      std::visit([&engine](const auto& which) { return engine.scenes().loadSceneAsync(which); }, scene);
  while (!operation.isDone()) {
    // Raw progress 0.45 shows as 0.5, half the bar.
    const float p = std::clamp(operation.progress() / 0.9f, 0.0f, 1.0f);
    if (overlay.loadingBar) overlay.loadingBar->setFillAmount(p);
    if (overlay.loadingText) overlay.loadingText->setText(percentText(p, form));
    co_await engine::NextFrame{};
  }
}

}  // namespace foundation
