/*
 * Queues scene loads as steps and runs them one after another in a routine on a single persistent
 * object. The public load calls build the step list, begin checks it and starts run, and run
 * awaits each load in turn. In a room, run first passes the opening step to holdForRoom, which
 * decides when that scene may activate. The running flag, step index and current operation are the
 * state that progress reads while the routine is suspended.
 */
#include "platform/kit/LoadingScreen.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/kit/Presets.h"
#include "platform/kit/RoomLoadingState.h"
#include "platform/kit/RunningEngine.h"

namespace kit {
namespace {

RoomLoadingState* roomState = nullptr;
engine::Ref<LoadingScreen> screen;

// An asynchronous load stops at 0.9 until it may activate (within rounding).
constexpr float readyProgress = 0.9f - 1e-4f;

}  // namespace

LoadingScreen& LoadingScreen::instance() {
  if (screen) return *screen;
  engine::Engine& engine = runningEngine("the loading screen");
  engine::SceneObject& object = engine.createObject("LoadingScreen");
  engine.keepAcrossScenes(object);
  screen = &object.addComponent<LoadingScreen>();
  return *screen;
}

void LoadingScreen::setRoomState(RoomLoadingState* room) noexcept { roomState = room; }

bool LoadingScreen::loadScene(const std::string& name, engine::LoadSceneMode mode) {
  return begin({{name, mode}});
}

bool LoadingScreen::loadTrack(const std::string& trackScene, const std::string& regimeScene) {
  return begin({{trackScene, engine::LoadSceneMode::Single}, {regimeScene, engine::LoadSceneMode::Additive}});
}

bool LoadingScreen::loadTrack(const TrackPreset& track) {
  // A track without a regime is a single step, so nothing is added to its scene.
  if (track.regime == nullptr) return loadScene(track.sceneName);
  return loadTrack(track.sceneName, track.regime->sceneName);
}

bool LoadingScreen::reloadCurrentScene() { return loadScene(engine().scenes().activeScene().name()); }

// Each step counts for an equal share, whatever its size: the second of two steps at 0.5 gives (1
// + 0.5) / 2 = 0.75.
float LoadingScreen::progress() const noexcept {
  if (!running_ || stepCount_ == 0) return 1.0f;
  const float step = std::clamp(current_.progress(), 0.0f, 1.0f);
  return (static_cast<float>(stepIndex_) + step) / static_cast<float>(stepCount_);
}

bool LoadingScreen::begin(std::vector<Step> steps) {
  engine::Log& log = engine().log();
  if (running_) {
    log.error("LoadingScreen: a load is running; '" + steps.front().scene + "' is not loaded");
    return false;
  }
  // Every scene is checked before any state changes, so a missing regime scene also keeps its
  // track scene from loading.
  for (const Step& step : steps) {
    if (!engine().scenes().hasScene(step.scene)) {
      log.error("LoadingScreen: scene '" + step.scene + "' is not in the scene catalogue");
      return false;
    }
  }
  // The state is set before the routine starts, because run clears running_ at its end.
  running_ = true;
  stepIndex_ = 0;
  stepCount_ = static_cast<int>(steps.size());
  startRoutine(run(std::move(steps)));
  return true;
}

engine::Routine LoadingScreen::run(std::vector<Step> steps) {
  for (std::size_t i = 0; i < steps.size(); ++i) {
    stepIndex_ = static_cast<int>(i);
    current_ = engine().scenes().loadSceneAsync(steps[i].scene, steps[i].mode);
    // Only the first step is held for the room; the added scene starts loading after the first has
    // completed.
    if (i == 0 && roomState != nullptr && roomState->inRoom()) co_await holdForRoom(current_);
    co_await current_;
  }
  running_ = false;
}

engine::Routine LoadingScreen::holdForRoom(engine::AsyncOperation operation) {
  operation.setAllowSceneActivation(false);
  roomState->setLocalPlayerLoading(true);
  while (operation.progress() < readyProgress) co_await engine::NextFrame{};
  roomState->setLocalPlayerLoading(false);
  // The room is looked up again after each wait, so leaving it or clearing it with setRoomState
  // ends the hold.
  while (roomState != nullptr && roomState->inRoom() && roomState->anyPlayerLoading()) {
    co_await engine::WaitForSecondsRealtime{roomState->waitOtherPlayersTime()};
  }
  operation.setAllowSceneActivation(true);
}

}  // namespace kit
