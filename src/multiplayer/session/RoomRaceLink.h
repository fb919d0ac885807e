#pragma once
// The race controller's view of the room (race::RoomRace) over the room client: the players by
// actor number, the server clock, network instantiation of the local car, the finish event with its
// result, leaving, and finish events and disconnection passed on to the controller. A finish event
// whose content is malformed is refused with a warning.
#include <functional>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/rooms/client/RoomListener.h"
#include "platform/rooms/views/NetworkObjects.h"
#include "race/RoomRace.h"

namespace engine {
class Log;
}
namespace rooms {
class RoomService;
}

namespace multiplayer {

class RoomRaceLink final : public race::RoomRace, private rooms::RoomListener {
 public:
  RoomRaceLink(rooms::RoomService& service, rooms::views::NetworkObjects& objects, engine::Log& log);
  ~RoomRaceLink() override;
  RoomRaceLink(const RoomRaceLink&) = delete;
  RoomRaceLink& operator=(const RoomRaceLink&) = delete;

  std::vector<int> actorNumbers() const override;
  int localActorNumber() const override;
  std::int64_t serverTimeMs() const override;
  engine::SceneObject* instantiateCar(const std::string& templateName, glm::vec3 position, glm::quat rotation) override;
  void raiseFinishEvent(const kit::FinishReport& report) override;
  void leaveRoom(bool becomeInactive) override;
  void addListener(race::RoomRaceListener& listener) override;
  void removeListener(race::RoomRaceListener& listener) override;

 private:
  void onEvent(std::uint8_t code, int senderActor, const rooms::Arguments& content) override;
  void onDisconnected(const rooms::DisconnectCause& cause) override;
  void tell(const std::function<void(race::RoomRaceListener&)>& call);

  rooms::RoomService& service_;
  engine::Log& log_;
  engine::Ref<rooms::views::NetworkObjects> objects_;
  std::vector<race::RoomRaceListener*> listeners_;
};

}  // namespace multiplayer
