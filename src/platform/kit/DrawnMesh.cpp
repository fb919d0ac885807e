/*
 * Puts meshes on scene objects so that they are drawn. showMesh does the actual work; showFlat
 * first turns a collision mesh into a flat-shaded one, showPieces does that for the children of a
 * holder, and meshChild creates the object to show the mesh on.
 */
#include "platform/kit/DrawnMesh.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/media/MeshFilter.h"
#include "platform/engine/media/MeshRenderer.h"
#include "platform/kit/MeshBatch.h"

namespace kit {

engine::MaterialPtr plainMaterial(std::string name, engine::Color color, float smoothness) {
  auto material = std::make_shared<engine::Material>(std::move(name));
  material->setColor(color);
  material->setFloat("_Smoothness", smoothness);
  return material;
}

void showMesh(engine::SceneObject& object, engine::MeshPtr mesh, engine::MaterialPtr material) {
  // Components already there are reused, so a second call swaps the mesh and material instead of
  // stacking another filter and renderer.
  auto* filter = object.getComponent<engine::MeshFilter>();
  (filter != nullptr ? *filter : object.addComponent<engine::MeshFilter>()).setSharedMesh(std::move(mesh));
  auto* renderer = object.getComponent<engine::MeshRenderer>();
  if (renderer == nullptr) renderer = &object.addComponent<engine::MeshRenderer>();
  renderer->setSharedMaterial(std::move(material));
  // A reused renderer may have been switched off, as FarLooks does with distant meshes.
  renderer->setEnabled(true);
}

void showFlat(engine::SceneObject& object, const physics::CollisionMesh& mesh, engine::MaterialPtr material) {
  MeshBatch batch;
  batch.addFlat(mesh);
  showMesh(object, batch.build(object.name()), std::move(material));
}

void showPieces(engine::Transform* holder, const std::vector<std::shared_ptr<const physics::CollisionMesh>>& meshes,
                const engine::MaterialPtr& material) {
  if (holder == nullptr) return;
  // Children and meshes are paired by index, so their order must match. With 3 children and 5
  // meshes the first 3 are shown and the rest ignored; surplus children stay as they are. The mesh
  // pointers that are used must not be null.
  const std::size_t count = std::min(static_cast<std::size_t>(holder->childCount()), meshes.size());
  for (std::size_t i = 0; i < count; ++i) showFlat(holder->child(static_cast<int>(i))->sceneObject(), *meshes[i], material);
}

engine::SceneObject& meshChild(engine::Engine& engine, engine::Transform& parent, const std::string& name,
                               engine::MeshPtr mesh, engine::MaterialPtr material) {
  engine::SceneObject& object = engine.createObject(name, &parent);
  showMesh(object, std::move(mesh), std::move(material));
  return object;
}

}  // namespace kit
