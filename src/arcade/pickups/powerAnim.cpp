/*
 * Puts a display car into a power-up's look by showing and hiding scene objects and, for the
 * ghost, by putting one shared material on its meshes. No method puts back what another changed,
 * so looks add up.
 */
#include "arcade/pickups/powerAnim.h"

#include <string_view>
#include <vector>

#include "arcade/pickups/MaterialResources.h"
#include "arcade/pickups/Slots.h"
#include "platform/engine/Shown.h"
#include "platform/engine/Engine.h"
#include "platform/engine/media/MeshRenderer.h"

namespace arcade {
namespace {

// Puts the material on the renderer of every direct child of `parent`, except one named `skip`.
void dressChildren(const engine::Ref<engine::SceneObject>& parent, const engine::MaterialPtr& material,
                   std::string_view skip = {}) {
  // An empty reference means there is nothing to dress. Only direct children are touched, so a
  // mesh deeper down keeps its material.
  const engine::SceneObject* present = parent.get();
  if (present == nullptr) return;
  for (const engine::Transform* child : present->transform().children()) {
    if (!skip.empty() && child->sceneObject().name() == skip) continue;
    if (auto* renderer = child->sceneObject().getComponent<engine::MeshRenderer>()) renderer->setSharedMaterial(material);
  }
}

}  // namespace

void powerAnim::stopReel() {
  if (engine::SceneObject* reel = powerReel.get()) {
    // Disabling the component keeps its update from starting another spin; the reel object itself
    // stays as visible as it was.
    if (Slots* machine = reel->getComponent<Slots>()) machine->setEnabled(false);
  }
}

void powerAnim::shield() {
  stopReel();
  setShown(powerAnimButton, true);
  setShown(Shield, true);
}

void powerAnim::OilSpil() {
  stopReel();
  setShown(powerAnimButton, true);
}

void powerAnim::Ghost() {
  setShown(Jeep1, true);
  setShown(jeep2, false);
  stopReel();
  const engine::MaterialPtr material = MaterialResources::load(ghostMaterial);
  // A missing material costs only the dressing: the car and character swaps and the button panel
  // still go ahead.
  if (material == nullptr) {
    engine().log().warning(std::string("No material named ") + ghostMaterial + "; the display car keeps its look");
  } else {
    dressChildren(JeepMaterial, material);
    if (engine::SceneObject* body = vehicleMat.get()) {
      if (auto* renderer = body->getComponent<engine::MeshRenderer>()) {
        renderer->setSharedMaterial(material);
        // Fills every material slot: a renderer with 3 slots gets a list holding the same pointer
        // 3 times.
        renderer->setSharedMaterials(std::vector<engine::MaterialPtr>(renderer->materialCount(), material));
      }
    }
  }
  setShown(Char1, true);
  setShown(Char2, false);
  if (material != nullptr) {
    dressChildren(Gun, material);
    dressChildren(Wheel, material);
    dressChildren(Character, material, skeletonRoot);
  }
  setShown(powerAnimButton, true);
}

}  // namespace arcade
