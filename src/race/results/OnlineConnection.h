#pragma once
// What the results screen needs of online play: ending the connection to the room service when
// the player goes back to the main menu. The program registers its room connection here; with
// none registered (single player only, tests) there is nothing to end.
namespace race {

class OnlineConnection {
 public:
  virtual ~OnlineConnection() = default;
  virtual void disconnect() = 0;
};

// The program's connection, or nullptr; not owned, clear it before it dies.
OnlineConnection* onlineConnection() noexcept;
void setOnlineConnection(OnlineConnection* connection) noexcept;

}  // namespace race
