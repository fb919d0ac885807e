/*
 * Copies a preset's colour and smoothness into a fresh property block and hands it to the object's
 * renderer; without a renderer it logs a warning and paints nothing.
 */
#include "race/SetColorForMaskMaterial.h"

#include "platform/engine/Engine.h"
#include "platform/engine/media/MeshRenderer.h"

namespace race {

void SetColorForMaskMaterial::SetColor(const kit::CarColorPreset& colorPreset) {
  auto* renderer = getComponent<engine::MeshRenderer>();
  if (renderer == nullptr) {
    engine().log().warning("SetColorForMaskMaterial on '" + name() + "' has no renderer to paint");
    return;
  }
  engine::MaterialPropertyBlock block;
  block.setColor("_Color", colorPreset.Color());
  block.setFloat("_Smoothness", colorPreset.Smoothness());
  renderer->setPropertyBlock(block);
}

}  // namespace race
