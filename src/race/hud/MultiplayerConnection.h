#pragma once
// What the pause pop-up needs of the multiplayer service: to disconnect from it when the player
// leaves a race. The game's online session registers itself while it is connected.
namespace race {

class MultiplayerConnection {
 public:
  virtual ~MultiplayerConnection() = default;
  virtual void disconnect() = 0;
};

// The connection of the running game, or nullptr outside online play; not owned.
MultiplayerConnection* currentConnection() noexcept;
void setCurrentConnection(MultiplayerConnection* connection) noexcept;

}  // namespace race
