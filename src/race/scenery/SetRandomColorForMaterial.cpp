/*
 * Picks one colour at random on awake and hands it to the renderer beside it; an empty list ends
 * the work before the renderer lookup, so no warning is logged.
 */
#include "race/scenery/SetRandomColorForMaterial.h"

#include "foundation/ArrayExtensions.h"
#include "platform/engine/Engine.h"
#include "platform/engine/media/MeshRenderer.h"

namespace race {

void SetRandomColorForMaterial::awake() {
  if (Colors.empty()) return;
  auto* renderer = getComponent<engine::MeshRenderer>();
  if (renderer == nullptr) {
    engine().log().warning("SetRandomColorForMaterial on \"" + name() + "\" has no renderer to paint");
    return;
  }
  // The block belongs to this renderer, so others using the same material keep their own colour.
  engine::MaterialPropertyBlock block;
  block.setColor("_Color", foundation::ArrayExtensions::RandomChoice(Colors));
  renderer->setPropertyBlock(block);
}

}  // namespace race
