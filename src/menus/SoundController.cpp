/*
 * Decides in start, against the shared kept_ reference, whether this holder or the earlier one is
 * destroyed; the survivor is then kept across scenes.
 */
#include "menus/SoundController.h"

#include "platform/engine/Engine.h"
#include "platform/engine/media/AudioSource.h"

namespace menus {
namespace {

// A missing source never matches, so such a newcomer replaces the earlier holder.
bool sameMusic(const engine::AudioSource* a, const engine::AudioSource* b) {
  return a != nullptr && b != nullptr && a->clip() == b->clip();
}

}  // namespace

void SoundController::start() {
  source = getComponent<engine::AudioSource>();
  if (SoundController* earlier = kept_.get(); earlier != nullptr && earlier != this) {
    if (sameMusic(earlier->source.get(), source.get())) {
      engine().destroy(sceneObject());
      return;
    }
    engine().destroy(earlier->sceneObject());
  }
  kept_ = this;
  engine().keepAcrossScenes(sceneObject());
}

}  // namespace menus
