#pragma once
// Shows or hides a scene object that may be unset or already gone: behaviours' scene fields are often
// left empty, and a missing object is simply not shown.
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"

namespace engine {

inline void setShown(SceneObject* object, bool shown) {
  if (object != nullptr) object->setActive(shown);
}

inline void setShown(const Ref<SceneObject>& object, bool shown) { setShown(object.get(), shown); }

}  // namespace engine
