#include "content/cars/DentedPaint.h"

#include "platform/engine/media/MeshFilter.h"

namespace garagecars {

void DentedPaint::awake() {
  engine::MeshFilter* dented = shell.get();
  auto* drawn = getComponent<engine::MeshFilter>();
  if (dented == nullptr || drawn == nullptr) return;
  // The shell's private copy, made now if the dents have not made it yet: they find it then.
  if (dented->mesh() != nullptr) drawn->setSharedMesh(dented->sharedMesh());
}

}  // namespace garagecars
