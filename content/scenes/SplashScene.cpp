#include "content/scenes/SceneBuilders.h"
#include "foundation/SplashsceneLoader.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"

namespace content {

void buildSplashScene(engine::Scene& scene) {
  scene.createObject("Splash").addComponent<foundation::SplashsceneLoader>();
}

}  // namespace content
