/*
 * Ties one loader component per engine to the room service that drives it. attach finds or makes
 * the component and registers it, the service then calls loadLevel and reads progress, and
 * release, detach or destruction clears the registration so that the service keeps no pointer to a
 * dead loader.
 */
#include "multiplayer/lobby/RoomLevelLoader.h"

#include "platform/engine/Engine.h"
#include "platform/rooms/client/RoomService.h"

namespace multiplayer {

RoomLevelLoader& RoomLevelLoader::attach(engine::Engine& engine, rooms::RoomService& service) {
  RoomLevelLoader* loader = engine.findObjectOfType<RoomLevelLoader>(true);
  if (loader == nullptr) {
    engine::SceneObject& object = engine.createObject("RoomLevelLoader");
    engine.keepAcrossScenes(object);
    loader = &object.addComponent<RoomLevelLoader>();
  }
  if (loader->service_ != &service) {
    // The former service lets go of the loader before the new one gets it, so two services never
    // drive the same load.
    loader->detach();
    loader->service_ = &service;
    service.setLevelLoader(loader);
  }
  return *loader;
}

void RoomLevelLoader::release(const engine::Engine& engine, const rooms::RoomService& service) {
  RoomLevelLoader* loader = engine.findObjectOfType<RoomLevelLoader>(true);
  if (loader != nullptr && loader->service_ == &service) loader->detach();
}

void RoomLevelLoader::loadLevel(const std::string& name) {
  sceneObject().engine().log().info("loading \"" + name + "\" for the room");
  engine::SceneManager& scenes = sceneObject().engine().scenes();
  // An unknown scene name leaves this false, so loading() reports no wait for it.
  loading_ = scenes.hasScene(name);
  operation_ = scenes.loadSceneAsync(name);
}

float RoomLevelLoader::progress() const { return operation_.progress(); }

void RoomLevelLoader::detach() {
  if (service_) service_->setLevelLoader(nullptr);
  service_ = nullptr;
}

void RoomLevelLoader::onDestroy() { detach(); }

}  // namespace multiplayer
