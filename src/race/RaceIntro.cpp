/*
 * Runs the intro as two routines on separate clocks. start() launches panels(), timed from the
 * path's play time, and listens for the path's end, which launches afterFlyBy().
 */
#include "race/RaceIntro.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/camerapath/CameraPath.h"
#include "platform/engine/media/Animator.h"

namespace race {
namespace {

// A missing parent or child is passed over without a message, so a scene may leave out any of
// these objects.
void showChild(engine::Engine& engine, const char* name, int index, bool shown) {
  engine::SceneObject* parent = engine.find(name);
  engine::Transform* child = parent != nullptr ? parent->transform().child(index) : nullptr;
  if (child != nullptr) child->sceneObject().setActive(shown);
}

}  // namespace

void RaceIntro::start() {
  engine::CameraPath* path = flyBy.get();
  if (path == nullptr) {
    engine().log().error("RaceIntro on '" + name() + "' has no fly-by");
    return;
  }
  // The listener captures this, so its id is kept for onDestroy to remove it from a path that may
  // outlive the intro.
  ended_ = path->onEnded().addListener([this] { startRoutine(afterFlyBy()); });
  startRoutine(panels(path->playTime));
}

void RaceIntro::onDestroy() {
  if (engine::CameraPath* path = flyBy.get()) path->onEnded().removeListener(ended_);
}

engine::Routine RaceIntro::panels(float playTime) {
  // With a play time of 10 s the fade starts at 8 s, the panel is hidden at 12 s and child 3 goes
  // at 13 s. A path shorter than 2 s starts the fade without a negative wait.
  co_await engine::WaitForSeconds{std::max(playTime - 2.0f, 0.0f)};
  if (engine::SceneObject* canvas = engine().find("Canvas")) {
    if (engine::Transform* intro = canvas->transform().child(0)) {
      if (auto* animator = intro->sceneObject().getComponent<engine::Animator>()) animator->setBool("HiddenEffect", true);
    }
  }
  co_await engine::WaitForSeconds{4.0f};
  showChild(engine(), "Canvas", 0, false);
  showChild(engine(), "Canvas", 3, true);
  showChild(engine(), "Bat_Traffic", 0, true);
  co_await engine::WaitForSeconds{1.0f};
  showChild(engine(), "Canvas", 3, false);
}

engine::Routine RaceIntro::afterFlyBy() {
  if (engine::SceneObject* camera = engine().find("Camera")) camera->setActive(false);
  co_await engine::WaitForSeconds{3.0f};
  showChild(engine(), "OverlayCanvas", 0, true);
  showChild(engine(), "misc1 startlights1", 1, true);
}

}  // namespace race
