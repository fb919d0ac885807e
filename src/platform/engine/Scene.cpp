/*
 * Creates objects through the engine and lists the ones this scene stores. Destroyed objects can
 * still be in the store, so both lists skip them.
 */
#include "platform/engine/Scene.h"

#include "platform/engine/Engine.h"

namespace engine {

Scene::Scene(Engine& engine, std::string name, int buildIndex, Kind kind)
    : engine_(engine), name_(std::move(name)), buildIndex_(buildIndex), kind_(kind) {}

Scene::~Scene() = default;

SceneObject& Scene::createObject(std::string name, Transform* parent) {
  // A parent in another scene wins: the child is created there, not here.
  Scene& scene = parent != nullptr ? parent->sceneObject().scene() : *this;
  return engine_.newObject(scene, std::move(name), parent, true);
}

// Returns a separate list, so callers can destroy objects while walking it.
std::vector<SceneObject*> Scene::rootObjects() const {
  std::vector<SceneObject*> roots;
  for (const auto& object : objects_) {
    if (!object->isDestroyed() && object->transform().parent() == nullptr) roots.push_back(object.get());
  }
  return roots;
}

std::vector<SceneObject*> Scene::objects() const {
  std::vector<SceneObject*> live;
  for (const auto& object : objects_) {
    if (!object->isDestroyed()) live.push_back(object.get());
  }
  return live;
}

}  // namespace engine
