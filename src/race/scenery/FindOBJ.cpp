/*
 * Recursive, so the call depth grows with the depth of the tree.
 */
#include "race/scenery/FindOBJ.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"

namespace race::FindOBJ {

engine::SceneObject* findit(engine::SceneObject& parent, std::string_view childName) {
  if (parent.name() == childName) return &parent;
  const engine::Transform& placed = parent.transform();
  for (int i = 0; i < placed.childCount(); ++i) {
    // A match deep in an early branch wins over a shallower one in a later branch.
    if (engine::SceneObject* found = findit(placed.child(i)->sceneObject(), childName)) return found;
  }
  return nullptr;
}

}  // namespace race::FindOBJ
