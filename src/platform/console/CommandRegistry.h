#pragma once
// The commands a console session knows, by name.
#include <map>
#include <string>
#include <vector>

#include "platform/console/Command.h"

namespace console {

class CommandRegistry {
 public:
  // A command of the same name replaces the earlier one, so a subsystem can refine a core command.
  void add(Command command);
  const Command* find(const std::string& name) const;
  // In name order.
  std::vector<const Command*> all() const;

 private:
  std::map<std::string, Command, std::less<>> commands_;
};

// The commands every game has: time, scenes, input, widgets, preferences, log, checks.
void addCoreCommands(CommandRegistry& registry);

}  // namespace console
