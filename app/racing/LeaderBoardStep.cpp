/*
 * Follows the results scene as one self-play step. It waits in the log for the coin total to be
 * accepted, waits for the list to show, prints the score and the rows, then taps through to the
 * main menu. The flags in the shared watch let each stage happen once, although the done function
 * is called repeatedly. Reaching the main menu is what ends the step.
 */
#include <memory>
#include <ostream>
#include <string>

#include "SelfPlaySteps.h"
#include "TapWidget.h"
#include "content/scenes/LeaderBoardScenePaths.h"
#include "foundation/SceneCatalogue.h"
#include "platform/console/LogTail.h"
#include "platform/console/ObjectPath.h"
#include "platform/console/ObjectView.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"

namespace app {

namespace {

// Each flag goes from false to true and stays there, in the order posted, listed, left.
struct BoardWatch {
  std::unique_ptr<console::LogTail> log;
  bool posted = false;
  bool listed = false;
  bool left = false;
};

// Counts rows by their own active flag, the same test printBoard uses, so a count of 0 means
// printBoard prints no line. Each true adds 1 to the sum.
int shownRows(const engine::SceneObject& rows) {
  int shown = 0;
  for (int i = 0; i < rows.transform().childCount(); ++i) shown += rows.transform().child(i)->sceneObject().activeSelf();
  return shown;
}

// "board 1. Ace 40" for each row the board shows.
void printBoard(SelfPlayContext& context, const engine::SceneObject& rows) {
  const engine::Transform& list = rows.transform();
  for (int i = 0; i < list.childCount(); ++i) {
    const engine::SceneObject& row = list.child(i)->sceneObject();
    if (!row.activeSelf()) continue;
    // Finds a named child of the row and gives its description. A missing child gives an empty
    // text, so the line is still printed.
    const auto text = [&row](const char* name) {
      const engine::Transform* part = row.transform().find(name);
      return part != nullptr ? console::describe(part->sceneObject()) : std::string();
    };
    context.out << "board " << text("Position") << ". " << text("Player") << ' ' << text("Value") << std::endl;
  }
}

}  // namespace

// On the results scene: once the accounts service took the player's coin total and the board is
// listed, prints both, then goes on to the main menu.
SelfPlayStep leaderBoardStep() {
  auto watch = std::make_shared<BoardWatch>();
  SelfPlayStep step;
  step.name = "post the coin total and read the leaderboard";
  step.timeoutSeconds = 120.0;
  // The log is reached through the context, which is not there yet when the step is built, so the
  // tail is made when the step begins.
  step.begin = [watch](SelfPlayContext& context) { watch->log = std::make_unique<console::LogTail>(context.engine.log()); };
  step.done = [watch](SelfPlayContext& context) {
    engine::Engine& engine = context.engine;
    namespace paths = content::paths;
    // Tested first, because after the tap the results scene is gone and its paths no longer lead
    // anywhere.
    if (engine.scenes().activeScene().name() == foundation::scenes::MainManu) {
      context.out << "self-play: main menu" << std::endl;
      return true;
    }
    // The spelling is part of the text searched for, so a change to the logged message has to be
    // made here as well. Once found, the log is not searched again.
    if (!watch->posted) watch->posted = watch->log->matchNext("Sucessfull LeaderBoard Sent");
    const engine::SceneObject* rows = console::findByPath(engine, paths::resultsRows);
    if (!watch->listed) {
      const engine::SceneObject* list = console::findByPath(engine, paths::resultsList);
      // The post, the visible list and the rows object are all needed; if one is missing, the step
      // tries again on the next call.
      if (!watch->posted || list == nullptr || !list->activeInHierarchy() || rows == nullptr) return false;
      watch->listed = true;
      const engine::SceneObject* score = console::findByPath(engine, paths::resultsScore);
      context.out << "self-play: posted " << (score != nullptr ? console::describe(*score) : "?") << " coins"
                  << std::endl;
      // The board is read as it stood before this post, as the results scene lists it.
      if (shownRows(*rows) == 0) context.out << "self-play: the board lists no one yet" << std::endl;
      printBoard(context, *rows);
    }
    // The tap is repeated on later calls until it succeeds. The flag then prevents a second tap
    // while the main menu is still loading.
    if (!watch->left) watch->left = tapWidget(engine, paths::resultsMainMenu);
    return false;
  };
  return step;
}

}  // namespace app
