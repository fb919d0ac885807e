#include "platform/kit/DrawnMesh.h"

#include "platform/engine/Engine.h"
#include "platform/engine/media/MeshFilter.h"
#include "platform/engine/media/MeshRenderer.h"

namespace kit {

engine::MaterialPtr plainMaterial(std::string name, engine::Color color, float smoothness) {
  auto material = std::make_shared<engine::Material>(std::move(name));
  material->setColor(color);
  material->setFloat("_Smoothness", smoothness);
  return material;
}

void showMesh(engine::SceneObject& object, engine::MeshPtr mesh, engine::MaterialPtr material) {
  object.addComponent<engine::MeshFilter>().setSharedMesh(std::move(mesh));
  object.addComponent<engine::MeshRenderer>().setSharedMaterial(std::move(material));
}

engine::SceneObject& meshChild(engine::Engine& engine, engine::Transform& parent, const std::string& name,
                               engine::MeshPtr mesh, engine::MaterialPtr material) {
  engine::SceneObject& object = engine.createObject(name, &parent);
  showMesh(object, std::move(mesh), std::move(material));
  return object;
}

}  // namespace kit
