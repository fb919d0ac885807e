/*
 * Keeps console commands in a map and looks them up by name.
 */
#include "platform/console/CommandRegistry.h"

namespace console {

void CommandRegistry::add(Command command) {
  // Copied first, because the command is moved from in the same call as its key.
  std::string name = command.name;
  commands_.insert_or_assign(std::move(name), std::move(command));
}

const Command* CommandRegistry::find(const std::string& name) const {
  const auto it = commands_.find(name);
  return it == commands_.end() ? nullptr : &it->second;
}

std::vector<const Command*> CommandRegistry::all() const {
  std::vector<const Command*> list;
  for (const auto& [name, command] : commands_) list.push_back(&command);
  return list;
}

}  // namespace console
