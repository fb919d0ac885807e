/*
 * Reads the engine's objects once per call and copies what the renderer needs into a FrameScene.
 * gatherScene() collects the cameras first, then the visible meshes, and then sorts the meshes,
 * because the sorting measures from the first camera. The sun and the colour grading are added
 * last and depend on neither.
 */
#include "platform/frontend/FrameScene.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/media/Camera.h"
#include "platform/engine/media/Light.h"
#include "platform/engine/media/MeshFilter.h"
#include "platform/engine/media/MeshRenderer.h"

namespace frontend {

namespace {

CameraView viewOf(const engine::Camera& camera, glm::ivec2 screen) {
  const glm::vec4 rect = camera.viewport();
  CameraView view;
  // The camera's rectangle is in fractions of the screen, and the casts cut off part pixels: a
  // width of 0.5 on a 1281 pixel screen gives 640.
  view.viewport = glm::ivec4(static_cast<int>(rect.x * static_cast<float>(screen.x)),
                             static_cast<int>(rect.y * static_cast<float>(screen.y)),
                             static_cast<int>(rect.z * static_cast<float>(screen.x)),
                             static_cast<int>(rect.w * static_cast<float>(screen.y)));
  // Taken from the whole-pixel viewport so the projection fits the area really drawn. A height of
  // 0 would divide by zero, so it falls back to 1.
  const float aspect = view.viewport.w > 0 ? static_cast<float>(view.viewport.z) / static_cast<float>(view.viewport.w) : 1.0f;
  view.view = camera.viewMatrix();
  view.projection = camera.projectionMatrix(aspect);
  view.position = camera.transform().position();
  view.background = camera.backgroundColor();
  return view;
}

// The first active light found becomes the sun and later ones are ignored. Without one, the
// default SunLight with its black colour is returned.
SunLight sunOf(const engine::Engine& engine) {
  for (const engine::Light* light : engine.findObjectsOfType<engine::Light>()) {
    if (!light->isActiveAndEnabled()) continue;
    SunLight sun;
    sun.direction = glm::normalize(light->transform().forward());
    sun.color = glm::vec3(light->color()) * light->intensity();
    return sun;
  }
  return {};
}

void sortTransparentFarToNear(std::vector<MeshDraw>& draws, const std::vector<CameraView>& cameras) {
  // Opaque draws move to the front in the order they were gathered; the iterator marks where the
  // transparent ones begin.
  const auto firstTransparent = std::stable_partition(draws.begin(), draws.end(), [](const MeshDraw& d) { return !d.transparent(); });
  if (cameras.empty()) return;
  const glm::vec3 eye = cameras.front().position;
  // Column 3 of the model matrix is the mesh's origin in the world, so distance is measured to
  // that point and not to the nearest surface.
  auto distance = [&eye](const MeshDraw& d) { return glm::distance(glm::vec3(d.model[3]), eye); };
  // Blending needs what lies behind to be drawn already: distances 2, 9 and 5 become 9, 5, 2.
  // Equal distances keep their order, so such draws do not swap between frames.
  std::stable_sort(firstTransparent, draws.end(), [&](const MeshDraw& a, const MeshDraw& b) { return distance(a) > distance(b); });
}

}  // namespace

FrameScene gatherScene(const engine::Engine& engine, glm::ivec2 screenSize) {
  FrameScene frame;
  for (const engine::Camera* camera : engine::Camera::allCameras(engine)) frame.cameras.push_back(viewOf(*camera, screenSize));
  for (const engine::MeshRenderer* renderer : engine.findObjectsOfType<engine::MeshRenderer>()) {
    if (!renderer->isActiveAndEnabled()) continue;
    const auto* filter = renderer->getComponent<engine::MeshFilter>();
    // A renderer without a filter, a mesh or triangles has nothing to draw, so later code can
    // count on draw.mesh being set.
    if (!filter || !filter->sharedMesh() || filter->sharedMesh()->triangles().empty()) continue;
    MeshDraw draw;
    draw.mesh = filter->sharedMesh();
    draw.model = renderer->transform().localToWorldMatrix();
    draw.color = renderer->resolvedColor(engine::Material::colorProperty).value_or(engine::colors::white);
    // A renderer's own value may lie outside 0 to 1, so it is clamped here.
    draw.smoothness = std::clamp(renderer->resolvedFloat("_Smoothness").value_or(defaultSmoothness), 0.0f, 1.0f);
    frame.draws.push_back(std::move(draw));
  }
  sortTransparentFarToNear(frame.draws, frame.cameras);
  frame.sun = sunOf(engine);
  frame.grading = gradingParams(blendVolumes(engine));
  return frame;
}

}  // namespace frontend
