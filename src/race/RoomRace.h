#pragma once
// What the race controller needs of the room a race runs in: the players by actor number, network
// instantiation of the local car, the finish event and leaving. The game's room adapter implements
// it over the room client and makes it current while the player is in a room.
#include <cstdint>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {
class SceneObject;
}

namespace race {

// Told on the frame loop, while registered.
class RoomRaceListener {
 public:
  virtual ~RoomRaceListener() = default;
  virtual void onRoomEvent(std::uint8_t code, int senderActor) = 0;
  virtual void onDisconnected() = 0;
};

class RoomRace {
 public:
  static constexpr std::uint8_t finishEventCode = 1;

  virtual ~RoomRace() = default;

  // The active players' actor numbers, lowest first, and the local player's.
  virtual std::vector<int> actorNumbers() const = 0;
  virtual int localActorNumber() const = 0;
  // Creates the local player's networked car from the template of that name, in network group 0
  // with no instantiation data; returns the local copy, or null when it cannot be sent.
  virtual engine::SceneObject* instantiateCar(const std::string& templateName, glm::vec3 position, glm::quat rotation) = 0;
  // Raises a room event with no content to every player, the sender included, reliably, uncached.
  virtual void raiseEvent(std::uint8_t code) = 0;
  virtual void leaveRoom(bool becomeInactive) = 0;

  virtual void addListener(RoomRaceListener& listener) = 0;
  virtual void removeListener(RoomRaceListener& listener) = 0;
};

// The room of the running game, or nullptr outside online play; not owned.
RoomRace* currentRoom() noexcept;
void setCurrentRoom(RoomRace* room) noexcept;

}  // namespace race
