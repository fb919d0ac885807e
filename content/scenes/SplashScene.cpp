/*
 * Puts up the title and a loading overlay, then creates the loader that takes over from there.
 */
#include "content/scenes/LoadingOverlay.h"
#include "content/scenes/MenuBackdrop.h"
#include "content/scenes/SceneBuilders.h"
#include "content/scenes/UiBuilders.h"
#include "foundation/SplashlManager.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"

namespace content {

// The game's title over the loading overlay; SplashlManager loads the sign-in scene.
void buildSplashScene(engine::Scene& scene) {
  addBackdrop(scene);
  engine::SceneObject& canvas = addCanvas(scene);
  addText(canvas, "Title", "racing", {0.0f, 120.0f}, {800.0f, 120.0f}, 96);
  const foundation::LoadingOverlay overlay = addLoadingOverlay(canvas);
  auto& loader = scene.createObject("SplashlManager").addComponent<foundation::SplashlManager>();
  // SplashlManager derives from LoadingOverlay; the cast assigns that base part alone and leaves
  // the rest of the loader as it was.
  static_cast<foundation::LoadingOverlay&>(loader) = overlay;
}

}  // namespace content
