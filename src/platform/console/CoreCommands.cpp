/*
 * Fills a registry by handing it to each command group in turn, from time to widgets.
 */
#include "platform/console/CoreCommands.h"

#include "platform/console/CommandRegistry.h"

namespace console {

void addCoreCommands(CommandRegistry& registry) {
  addTimeCommands(registry);
  addSceneCommands(registry);
  addInputCommands(registry);
  addStateCommands(registry);
  addWidgetCommands(registry);
}

}  // namespace console
