/*
 * Both buttons take the same path, hiding the panel if there is one and then loading a scene; only
 * the scene differs.
 */
#include "race/results/PlayerContinuse.h"

#include "foundation/SceneCatalogue.h"
#include "platform/engine/Engine.h"

namespace race {

// The last pop-up to start takes over Instance.
void PlayerContinuse::start() { Instance = engine::Ref<PlayerContinuse>(*this); }

void PlayerContinuse::OnKeepNext() { hideAndLoad(foundation::scenes::LeaderBoard); }

void PlayerContinuse::OnKeepSave() { hideAndLoad(foundation::scenes::MainManu); }

void PlayerContinuse::hideAndLoad(const char* scene) {
  if (PanelContinuse) PanelContinuse->setActive(false);
  engine().scenes().loadScene(scene);
}

}  // namespace race
