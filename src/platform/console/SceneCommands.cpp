/*
 * Prints the active scene, loads another, and supplies the scene-argument helpers that other
 * commands share. A word that is an integer as a whole counts as a build index, anything else as a
 * name; the decision is made in buildIndex alone, so that checking, loading and matching agree on
 * it.
 */
#include <charconv>
#include <optional>
#include <ostream>

#include "platform/console/CommandRegistry.h"
#include "platform/console/CoreCommands.h"
#include "platform/console/Session.h"
#include "platform/engine/Engine.h"

namespace console {

namespace {

// "3" gives 3, while "3b" and an empty word give no index. A scene named "12" can therefore be
// addressed only by its build index.
std::optional<int> buildIndex(const std::string& word) {
  int index = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), index);
  if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
  return index;
}

Outcome printScene(Session& session, Arguments) {
  const engine::Scene& scene = session.engine().scenes().activeScene();
  session.out() << "scene " << scene.name() << ' ' << scene.buildIndex() << '\n';
  return Outcome::ok();
}

Outcome load(Session& session, Arguments arguments) {
  requireKnownScene(session, arguments[0]);
  engine::SceneManager& scenes = session.engine().scenes();
  if (const std::optional<int> index = buildIndex(arguments[0])) {
    scenes.loadScene(*index);
  } else {
    scenes.loadScene(arguments[0]);
  }
  // The result is not needed: Session::run looks for a quit after each command that ends Ok.
  session.advance(1);
  return Outcome::ok();
}

}  // namespace

bool sceneMatches(const engine::Scene& scene, const std::string& nameOrIndex) {
  if (const std::optional<int> index = buildIndex(nameOrIndex)) return scene.buildIndex() == *index;
  return scene.name() == nameOrIndex;
}

// Throws rather than returns, so a caller needs no test of its own; Session::execute turns the
// CommandError into the command's outcome.
void requireKnownScene(Session& session, const std::string& nameOrIndex) {
  const engine::SceneManager& scenes = session.engine().scenes();
  const std::optional<int> index = buildIndex(nameOrIndex);
  if (index ? scenes.hasScene(*index) : scenes.hasScene(nameOrIndex)) return;
  throw CommandError{Outcome::misuse("no scene '" + nameOrIndex + "' in the scene catalogue")};
}

void addSceneCommands(CommandRegistry& registry) {
  registry.add({"scene", "", "print the active scene: scene <name> <build index>", 0, 0, printScene});
  registry.add({"load", "NAME|INDEX", "load a scene alone, at once (takes one frame)", 1, 1, load});
}

}  // namespace console
