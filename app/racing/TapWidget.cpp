/*
 * Clicks a widget, found by its path, through the event system at the centre of its rectangle.
 */
#include "TapWidget.h"

#include "platform/console/ObjectPath.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/RectTransform.h"

namespace app {

// False means nothing was sent, so the caller can try again later. An object without a Button is
// still clicked.
bool tapWidget(engine::Engine& engine, const std::string& path) {
  engine::SceneObject* object = console::findByPath(engine, path);
  if (object == nullptr || !object->activeInHierarchy()) return false;
  const auto* button = object->getComponent<engine::ui::Button>();
  if (button != nullptr && !button->interactable()) return false;
  const auto* rect = object->getComponent<engine::ui::RectTransform>();
  engine::ui::EventSystem* events = engine::ui::EventSystem::current(engine);
  if (rect == nullptr || rect->canvas() == nullptr || events == nullptr) return false;
  // Routed by position, so true says the click was sent, not that this widget took it.
  events->route(engine::ui::PointerAction::Click, rect->worldRect().center());
  return true;
}

}  // namespace app
