/*
 * Swaps meshes between their near and far versions once a frame, by the main camera's distance
 * from their bounds. add() registers a mesh, lateUpdate() measures, and show() runs only for
 * entries that change sides.
 */
#include "platform/kit/FarLooks.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "platform/engine/Engine.h"

namespace kit {

void FarLooks::add(engine::SceneObject& shown, engine::MeshPtr nearMesh, engine::MeshPtr farMesh) {
  entries_.push_back({shown.getComponent<engine::MeshFilter>(), shown.getComponent<engine::MeshRenderer>(), std::move(nearMesh),
                      std::move(farMesh)});
}

void FarLooks::show(Entry& entry, bool far) const {
  entry.far = far;
  const engine::MeshPtr& mesh = far ? entry.farMesh : entry.nearMesh;
  // Without a far mesh the filter keeps the near one and only the renderer goes off.
  if (mesh) entry.filter->setSharedMesh(mesh);
  entry.renderer->setEnabled(mesh != nullptr);
}

void FarLooks::lateUpdate() {
  engine::Camera* camera = followed_.get();
  if (camera == nullptr || !camera->isActiveAndEnabled() || !camera->compareTag("MainCamera")) {
    camera = engine::Camera::main(engine());
    followed_ = engine::Ref<engine::Camera>(camera);
  }
  if (camera == nullptr) return;
  // The bounds are in this object's space, so the eye is brought there once rather than moving
  // each box.
  const glm::vec3 eye = glm::vec3(transform().worldToLocalMatrix() * glm::vec4(camera->transform().position(), 1.0f));
  for (Entry& entry : entries_) {
    if (!entry.filter || !entry.renderer) continue;
    const engine::Bounds& box = entry.nearMesh->bounds();
    // Distance to the box surface, 0 inside it: an eye 3 past the box on x and 4 on z is 5 away.
    const float distance = glm::length(glm::max(glm::abs(eye - box.center) - box.extents, glm::vec3(0.0f)));
    const bool far = distance > reach;
    if (far != entry.far) show(entry, far);
  }
}

}  // namespace kit
