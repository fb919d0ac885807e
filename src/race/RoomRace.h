#pragma once
// What the race controller needs of the room a race runs in: the players by actor number, the
// room's shared clock, network instantiation of the local car, the finish event and leaving. The game's room adapter implements
// it over the room client and makes it current while the player is in a room.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/kit/CarPositioning.h"

namespace engine {
class SceneObject;
}

namespace race {

// Told on the frame loop, while registered.
class RoomRaceListener {
 public:
  virtual ~RoomRaceListener() = default;
  // A player's finish event, with the result its device decided; none when the sender used the
  // older form that carries no result. A malformed one never reaches the listener.
  virtual void onFinishEvent(int senderActor, const std::optional<kit::FinishReport>& report) = 0;
  virtual void onDisconnected() = 0;
};

class RoomRace {
 public:
  virtual ~RoomRace() = default;

  // The active players' actor numbers, lowest first, and the local player's.
  virtual std::vector<int> actorNumbers() const = 0;
  virtual int localActorNumber() const = 0;
  // The server's clock as this device follows it, in milliseconds; the same moment reads the same
  // on every device of the room.
  virtual std::int64_t serverTimeMs() const = 0;
  // Creates the local player's networked car from the template of that name, in network group 0
  // with no instantiation data; returns the local copy, or null when it cannot be sent.
  virtual engine::SceneObject* instantiateCar(const std::string& templateName, glm::vec3 position, glm::quat rotation) = 0;
  // Raises the finish event with the local car's result to every player, the sender included,
  // reliably, uncached.
  virtual void raiseFinishEvent(const kit::FinishReport& report) = 0;
  virtual void leaveRoom(bool becomeInactive) = 0;

  virtual void addListener(RoomRaceListener& listener) = 0;
  virtual void removeListener(RoomRaceListener& listener) = 0;
};

// The room of the running game, or nullptr outside online play; not owned.
RoomRace* currentRoom() noexcept;
void setCurrentRoom(RoomRace* room) noexcept;

}  // namespace race
