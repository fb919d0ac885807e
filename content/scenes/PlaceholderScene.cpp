/*
 * Gives a scene a canvas with only its title in the middle; placeholder() in SceneRegistration.cpp
 * supplies the title.
 */
#include "content/scenes/SceneBuilders.h"
#include "content/scenes/UiBuilders.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"

namespace content {

void buildPlaceholderScene(engine::Scene& scene, const std::string& title) {
  engine::SceneObject& canvas = addCanvas(scene);
  addText(canvas, "Title", title, {0.0f, 0.0f}, {1000.0f, 120.0f}, 64);
}

}  // namespace content
