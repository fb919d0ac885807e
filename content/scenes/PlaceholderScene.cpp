#include "content/scenes/FormWidgets.h"
#include "content/scenes/SceneBuilders.h"
#include "content/scenes/UiBuilders.h"
#include "foundation/SceneCatalogue.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Button.h"

namespace content {

void buildPlaceholderScene(engine::Scene& scene, const std::string& title) {
  engine::SceneObject& canvas = addCanvas(scene);
  addText(canvas, "Title", title, {0.0f, 0.0f}, {1000.0f, 120.0f}, 64);
  // A scene still waiting for its content is no dead end: the hub is one tap away.
  addButton(canvas, "Back", "Dashboard", {0.0f, -200.0f}, {260.0f, 70.0f}).onClick().addListener([&engine = scene.engine()] {
    engine.scenes().loadScene(foundation::scenes::Dashboard);
  });
}

}  // namespace content
