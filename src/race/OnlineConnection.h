#pragma once
// What the race's screens need of online play: ending the connection to the room service when the
// player leaves a race from the pause pop-up or goes back to the main menu from the results. The
// program registers its room connection here; with none registered (single player only, tests)
// there is nothing to end.
namespace race {

class OnlineConnection {
 public:
  virtual ~OnlineConnection() = default;
  virtual void disconnect() = 0;

  // The program's connection, or nullptr; not owned, clear it before it dies.
  static OnlineConnection* current() noexcept { return current_; }
  static void setCurrent(OnlineConnection* connection) noexcept { current_ = connection; }

 private:
  static inline OnlineConnection* current_ = nullptr;
};

}  // namespace race
