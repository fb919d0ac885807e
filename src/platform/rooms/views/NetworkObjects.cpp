/*
 * Keeps the scene in step with the room's network objects through a map from view id to bound
 * view. An object created locally is made at once from the record the service returns. Other
 * players' records arrive as listener callbacks, queue in waiting_ and become objects in
 * makeWaiting, either straight from the callback or on a later update. Both paths end in make,
 * which clones the template, binds the view and files it in the map. Leaving the room or losing
 * the connection empties the queue and the map.
 */
#include "platform/rooms/views/NetworkObjects.h"

#include "platform/engine/Engine.h"
#include "platform/rooms/client/RoomService.h"
#include "platform/rooms/views/NetworkViewComponent.h"
#include "platform/rooms/views/Placement.h"

namespace rooms::views {

NetworkObjects& NetworkObjects::create(engine::Engine& engine, RoomService& service, TemplateFinder finder) {
  engine::SceneObject& object = engine.createObject("NetworkObjects");
  engine.keepAcrossScenes(object);
  auto& objects = object.addComponent<NetworkObjects>();
  objects.service_ = &service;
  objects.finder_ = std::move(finder);
  // Listening starts last, so a callback finds the service and the finder already set.
  service.addListener(&objects);
  return objects;
}

engine::SceneObject* NetworkObjects::instantiate(const std::string& templateName, glm::vec3 position,
                                                 glm::quat rotation) {
  if (!service_ || !service_->inRoom()) {
    engine().log().error("network instantiation of \"" + templateName + "\" needs a room");
    return nullptr;
  }
  const engine::SceneObject* original = finder_ ? finder_(engine(), templateName) : nullptr;
  if (!original) {
    engine().log().error("network instantiation: no template \"" + templateName + "\"");
    return nullptr;
  }
  auto record = service_->instantiate(templateName, toRooms(position), toRooms(rotation));
  if (!record) return nullptr;
  return make(*original, *record);
}

NetworkViewComponent* NetworkObjects::find(int viewId) const {
  auto it = views_.find(viewId);
  return it == views_.end() ? nullptr : it->second.get();
}

// Returns a separate list, so callers can unbind or destroy what it names without walking views_
// itself. Entries whose component has gone are skipped, not erased.
std::vector<NetworkViewComponent*> NetworkObjects::views() const {
  std::vector<NetworkViewComponent*> live;
  for (const auto& [id, view] : views_) {
    if (view) live.push_back(view.get());
  }
  return live;
}

// A second call does nothing, because service_ is null by then; onDestroy relies on this when the
// owner has already detached.
void NetworkObjects::detach() {
  if (!service_) return;
  service_->removeListener(this);
  // An unbound view has no identity, so its later destruction no longer asks the service to remove
  // the object from the room.
  for (NetworkViewComponent* view : views()) view->unbind();
  views_.clear();
  waiting_.clear();
  service_ = nullptr;
}

void NetworkObjects::update() {
  if (!service_) return;
  service_->service();
  // Picks up records the hold kept back on earlier frames, since no callback announces that the
  // hold has ended.
  makeWaiting();
  for (NetworkViewComponent* view : views()) view->expireHeldCalls();
}

void NetworkObjects::onDestroy() { detach(); }

void NetworkObjects::onInstantiate(const InstantiationRecord& record) {
  // A view that is already live under this id makes the record a duplicate, and a second copy
  // would take over its map entry.
  if (find(record.viewId)) return;
  waiting_.push_back(record);
  makeWaiting();
}

void NetworkObjects::onDestroy(int viewId) {
  // An object removed while its record still waits must leave the queue too, or it would be made
  // once the hold ends.
  std::erase_if(waiting_, [viewId](const InstantiationRecord& record) { return record.viewId == viewId; });
  if (NetworkViewComponent* view = find(viewId)) engine().destroy(view->sceneObject());
  views_.erase(viewId);
}

void NetworkObjects::onLeftRoom() { removeAll(); }

void NetworkObjects::onDisconnected(const DisconnectCause&) { removeAll(); }

engine::SceneObject* NetworkObjects::make(const engine::SceneObject& original, const InstantiationRecord& record) {
  engine::SceneObject& object = engine().instantiate(original, toGlm(record.position), toGlm(record.rotation));
  auto* view = object.getComponent<NetworkViewComponent>();
  if (!view) view = &object.addComponent<NetworkViewComponent>();
  // The fitter sees a view that is present but not yet bound, so isBound() is still false there.
  if (fitter_) fitter_(object, *view);
  view->bind(*service_, record);
  views_[record.viewId] = view;
  return &object;
}

void NetworkObjects::makeWaiting() {
  if (waiting_.empty() || (hold_ && hold_())) return;
  std::vector<InstantiationRecord> due;
  // The queue is emptied before any object is made, so a record queued during the loop lands in
  // waiting_ and cannot disturb the iteration. It also means that a record with no template is
  // logged once and not retried.
  due.swap(waiting_);
  for (const InstantiationRecord& record : due) {
    const engine::SceneObject* original = finder_ ? finder_(engine(), record.templateName) : nullptr;
    if (!original) {
      engine().log().error("network object " + std::to_string(record.viewId) + " of player " +
                           std::to_string(record.ownerActor) + ": no template \"" + record.templateName + "\"");
      continue;
    }
    make(*original, record);
  }
}

void NetworkObjects::removeAll() {
  waiting_.clear();
  for (NetworkViewComponent* view : views()) engine().destroy(view->sceneObject());
  views_.clear();
}

}  // namespace rooms::views
