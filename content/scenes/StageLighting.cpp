/*
 * Gives a stage one shadowless directional light and a perspective camera, both placed from the
 * given view, and returns the camera's object.
 */
#include "content/scenes/StageLighting.h"

#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/media/Camera.h"
#include "platform/engine/media/Light.h"

namespace content {

engine::SceneObject& addStageLightAndCamera(engine::Scene& scene, const StageView& view) {
  engine::SceneObject& sun = scene.createObject("Directional Light");
  sun.transform().setEulerAngles(view.sunAngles);
  sun.addComponent<engine::Light>().setShadows(engine::LightShadows::None);

  engine::SceneObject& object = scene.createObject(view.cameraName);
  object.setTag("MainCamera");
  auto& camera = object.addComponent<engine::Camera>();
  camera.setBackgroundColor(view.background);
  camera.setFieldOfView(40.0f);
  camera.setClipPlanes(0.3f, 200.0f);
  object.transform().setPosition(view.cameraPosition);
  // Has to follow setPosition, since the direction to the target is worked out from where the
  // camera stands.
  object.transform().lookAt(view.aimedAt);
  return object;
}

}  // namespace content
