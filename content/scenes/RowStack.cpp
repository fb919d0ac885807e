/*
 * Recomputes each row's place from its child index, so a list can gain or lose rows without a call
 * to this class; with top 0 and rowHeight 40, child 2 stands at y -80.
 */
#include "content/scenes/RowStack.h"

#include "platform/engine/ui/RectTransform.h"

namespace content {

void RowStack::lateUpdate() {
  engine::Transform& parent = sceneObject().transform();
  for (int i = 0; i < parent.childCount(); ++i) {
    auto* rect = parent.child(i)->sceneObject().getComponent<engine::ui::RectTransform>();
    // A child without a RectTransform is passed over but still counts in i, which leaves its place
    // empty.
    if (rect != nullptr) rect->setAnchoredPosition({0.0f, top - rowHeight * static_cast<float>(i)});
  }
}

}  // namespace content
