#pragma once
// Internal: the groups of core commands, each in its own file.
#include <string>

namespace engine {
class Scene;
}

namespace console {

class CommandRegistry;
class Session;

void addTimeCommands(CommandRegistry& registry);
void addSceneCommands(CommandRegistry& registry);
void addInputCommands(CommandRegistry& registry);
void addStateCommands(CommandRegistry& registry);
void addWidgetCommands(CommandRegistry& registry);

// Whether the scene is the one a NAME|INDEX argument names.
bool sceneMatches(const engine::Scene& scene, const std::string& nameOrIndex);
// Refuses (CommandError, Misuse) a NAME|INDEX that names no scene of the catalogue.
void requireKnownScene(Session& session, const std::string& nameOrIndex);

}  // namespace console
