/*
 * Provides the self-play step that waits for the sign-in scene and meanwhile prints the loading
 * text whenever it changes.
 */
#include <memory>
#include <ostream>
#include <string>

#include "SelfPlaySteps.h"
#include "content/scenes/SceneObjectPaths.h"
#include "foundation/SceneCatalogue.h"
#include "platform/console/ObjectPath.h"
#include "platform/console/ObjectView.h"
#include "platform/engine/Engine.h"

namespace app {

// Prints the splash overlay's percentage each time it changes, until the sign-in scene is active.
SelfPlayStep reachSignInStep() {
  // Shared so that the last printed text survives between calls of the function below, which
  // outlives this one.
  auto shown = std::make_shared<std::string>();
  SelfPlayStep step;
  step.name = "launch and load the sign-in scene";
  step.timeoutSeconds = 30.0;
  step.done = [shown](SelfPlayContext& context) {
    // Tested before the overlay is looked up, so the step ends as soon as the scene is active,
    // whatever the overlay shows.
    if (context.engine.scenes().activeScene().buildIndex() == foundation::scenes::SignIn) return true;
    const engine::SceneObject* text = console::findByPath(context.engine, content::paths::splashLoadingText);
    if (text != nullptr && text->activeInHierarchy()) {
      const std::string percent = console::describe(*text);
      if (percent != *shown) {
        *shown = percent;
        context.out << "loading " << percent << std::endl;
      }
    }
    return false;
  };
  return step;
}

}  // namespace app
