/*
 * Builds a panel and gives it a scroll view with both axes switched off, which leaves the
 * component its clipping but no scrolling of its own.
 */
#include "content/scenes/ClipFrame.h"

#include "content/scenes/UiBuilders.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/ScrollRect.h"

namespace content {

engine::SceneObject& addClipFrame(engine::SceneObject& parent, std::string name, glm::vec2 position, glm::vec2 size) {
  engine::SceneObject& frame = addPanel(parent, std::move(name), position, size);
  auto& view = frame.addComponent<engine::ui::ScrollRect>();
  view.setHorizontal(false);
  view.setVertical(false);
  return frame;
}

}  // namespace content
