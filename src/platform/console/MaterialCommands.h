#pragma once
// The console's look at what a scene object is drawn in: `materials PATH`.
namespace console {

class CommandRegistry;

void addMaterialCommands(CommandRegistry& registry);

}  // namespace console
