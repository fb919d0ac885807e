#include "race/scenery/HideObjectIfShadowsEnabled.h"

#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/kit/GameOptions.h"

namespace race {

void HideObjectIfShadowsEnabled::awake() {
  follow();
  // The options outlive the scene; the weak handle keeps a late notification off a freed object.
  listener_ = kit::GameOptions::qualityChanged().addListener(
      [self = engine::Ref<HideObjectIfShadowsEnabled>(*this)](int /*level*/) {
        if (HideObjectIfShadowsEnabled* alive = self.get()) alive->follow();
      });
}

void HideObjectIfShadowsEnabled::onDestroy() { kit::GameOptions::qualityChanged().removeListener(listener_); }

void HideObjectIfShadowsEnabled::follow() { sceneObject().setActive(!kit::GameOptions::shadowsEnabled()); }

}  // namespace race
