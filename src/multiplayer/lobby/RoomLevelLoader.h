#pragma once
// Level loading for the whole room on one engine: the room client asks it to load the scene the
// master loads (asynchronously, alone) and reads the load's progress back. It lives on a survivor
// object, so a load outlives the scene that asked for it. The service must outlive it, or
// release() (or detach()) must run before the service goes.
#include <string>

#include "platform/engine/Async.h"
#include "platform/engine/Component.h"
#include "platform/rooms/client/LevelLoader.h"

namespace engine {
class Engine;
}
namespace rooms {
class RoomService;
}

namespace multiplayer {

class RoomLevelLoader final : public engine::Component, public rooms::LevelLoader {
 public:
  // The engine's loader, made (on the survivor object "RoomLevelLoader") and handed to the
  // service on first use.
  static RoomLevelLoader& attach(engine::Engine& engine, rooms::RoomService& service);
  // Detaches the engine's loader if it serves this service; for the owner of a service that ends.
  static void release(const engine::Engine& engine, const rooms::RoomService& service);

  void loadLevel(const std::string& name) override;
  // 0 before any load; 0.9 while loading, 1 once active.
  float progress() const override;
  // A load of a known scene asked for and not yet active: network objects of other players wait
  // for its scene, or the load would sweep them away with the scene they were made in.
  bool loading() const noexcept { return loading_ && !operation_.isDone(); }

  void detach();
  bool attached() const noexcept { return service_ != nullptr; }
  void onDestroy() override;

 private:
  rooms::RoomService* service_ = nullptr;
  engine::AsyncOperation operation_;
  bool loading_ = false;
};

}  // namespace multiplayer
