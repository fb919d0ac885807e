#include "content/scenes/SceneBuilders.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"

namespace content {

void buildPlaceholderScene(engine::Scene& scene, const std::string& title) {
  engine::SceneObject& canvas = scene.createObject("Canvas");
  scene.createObject(title, &canvas.transform());
}

}  // namespace content
