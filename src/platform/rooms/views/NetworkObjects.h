#pragma once
// Network instantiation on one player's engine. It makes the scene object of every network object
// of the room from the template of that name and binds its network view: the creator's copy at
// once, every other player's when the room tells it (a player who joins later is told of every
// object that exists), and it removes the copies when the room removes their objects or the
// player leaves the room. It lives on a survivor object and services the room client once a frame.
//
// While the hold says so (a scene load is under way), other players' objects wait and are made in
// the scene that is active once the hold ends, so that a load does not sweep them away.
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/rooms/client/RoomListener.h"

namespace rooms {
class RoomService;
}

namespace rooms::views {

class NetworkViewComponent;

class NetworkObjects final : public engine::Behaviour, private RoomListener {
 public:
  // The template of a name in the given engine, or null.
  using TemplateFinder = std::function<const engine::SceneObject*(engine::Engine&, const std::string&)>;
  // Runs on every new network object before its view is bound (the game fits its own parts).
  using Fitter = std::function<void(engine::SceneObject&, NetworkViewComponent&)>;

  // Makes the survivor object "NetworkObjects" that carries it. The service must outlive it, or
  // detach() must be called before the service goes.
  static NetworkObjects& create(engine::Engine& engine, RoomService& service, TemplateFinder finder);

  void setFitter(Fitter fitter) { fitter_ = std::move(fitter); }
  void setHold(std::function<bool()> hold) { hold_ = std::move(hold); }

  // Creates a network object owned by the local player here and on every player of the room.
  // Null (logged) outside a room, for an unknown template, or when the client refuses.
  engine::SceneObject* instantiate(const std::string& templateName, glm::vec3 position, glm::quat rotation);

  NetworkViewComponent* find(int viewId) const;
  std::vector<NetworkViewComponent*> views() const;
  std::size_t waiting() const noexcept { return waiting_.size(); }
  RoomService* service() const noexcept { return service_; }

  // Stops listening and unbinds every view without removing anything from the room.
  void detach();

  void update() override;
  void onDestroy() override;

 private:
  void onInstantiate(const InstantiationRecord& record) override;
  void onDestroy(int viewId) override;
  void onLeftRoom() override;
  void onDisconnected(const DisconnectCause& cause) override;

  engine::SceneObject* make(const engine::SceneObject& original, const InstantiationRecord& record);
  void makeWaiting();
  void removeAll();

  RoomService* service_ = nullptr;
  TemplateFinder finder_;
  Fitter fitter_;
  std::function<bool()> hold_;
  std::vector<InstantiationRecord> waiting_;
  std::map<int, engine::Ref<NetworkViewComponent>> views_;
};

}  // namespace rooms::views
