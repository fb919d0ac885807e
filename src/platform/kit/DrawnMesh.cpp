/*
 * Builds simple visible objects in code: meshChild creates the child and passes it to showMesh,
 * which fits it with a mesh and a material, for instance one from plainMaterial.
 */
#include "platform/kit/DrawnMesh.h"

#include "platform/engine/Engine.h"
#include "platform/engine/media/MeshFilter.h"
#include "platform/engine/media/MeshRenderer.h"

namespace kit {

engine::MaterialPtr plainMaterial(std::string name, engine::Color color, float smoothness) {
  // Each call makes a new material, so recolouring one result leaves the others alone.
  auto material = std::make_shared<engine::Material>(std::move(name));
  material->setColor(color);
  material->setFloat("_Smoothness", smoothness);
  return material;
}

void showMesh(engine::SceneObject& object, engine::MeshPtr mesh, engine::MaterialPtr material) {
  // Components already present are reused, so calling this again swaps the mesh and material
  // instead of adding a second pair.
  auto* filter = object.getComponent<engine::MeshFilter>();
  (filter != nullptr ? *filter : object.addComponent<engine::MeshFilter>()).setSharedMesh(std::move(mesh));
  auto* renderer = object.getComponent<engine::MeshRenderer>();
  if (renderer == nullptr) renderer = &object.addComponent<engine::MeshRenderer>();
  renderer->setSharedMaterial(std::move(material));
  // A renderer that was switched off earlier would otherwise stay hidden.
  renderer->setEnabled(true);
}

engine::SceneObject& meshChild(engine::Engine& engine, engine::Transform& parent, const std::string& name,
                               engine::MeshPtr mesh, engine::MaterialPtr material) {
  engine::SceneObject& object = engine.createObject(name, &parent);
  showMesh(object, std::move(mesh), std::move(material));
  return object;
}

}  // namespace kit
