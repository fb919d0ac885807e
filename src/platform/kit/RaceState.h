#pragma once
// What the kit reads of the race that is running, and the notifications it shares with it. The
// game's race controller implements this interface and registers itself while its scene lives; the
// kit never includes a game header.
//
// With no race registered (a showroom, a test scene with bare cars) the kit treats the race as
// started, never ended, and paused only while the engine's time scale is 0.
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/kit/Action.h"

namespace kit {

class CarController;

class RaceState {
 public:
  virtual ~RaceState() = default;

  // Cars get no drive torque and AI drivers do not drive until the race has started.
  virtual bool raceIsStarted() const = 0;
  virtual bool raceIsEnded() const = 0;
  // Input drivers ignore the player's controls and positioning stops following progress.
  virtual bool inPause() const = 0;
  // A race of a room: the player's finish is announced to the room instead of ending the game.
  virtual bool isRoomRace() const = 0;

  virtual engine::Ref<CarController> playerCar() const = 0;
  // Every car of the race, in grid order.
  virtual std::vector<engine::Ref<CarController>> allCars() const = 0;

  // Raised by the race controller every physics step; per-car statistics follow it.
  virtual Action& fixedUpdateAction() = 0;
  // Raised when the start countdown releases the cars; statistics take the start time from it.
  virtual Action& startRaceAction() = 0;
  // Raised when the game ends; the kit raises it itself when the player's car finishes a race
  // that is not a room race.
  virtual Action& endGameAction() = 0;
  // Raised by the race entity whenever the order of the cars changes.
  virtual Action& ratingOfPlayersChanged() = 0;

  // Called by the kit when the player's car finishes a room race.
  virtual void sendFinishEvent() = 0;
};

// The registered race, or nullptr. Registering replaces the previous one; unregistering clears
// only when the given race is the registered one (a newer scene's controller stays).
RaceState* currentRace() noexcept;
void registerRace(RaceState& race) noexcept;
void unregisterRace(const RaceState& race) noexcept;

// Counts registrations, so that something made for one race can tell it is no longer current.
unsigned raceGeneration() noexcept;

// Answers with the fallbacks above when no race is registered.
bool raceHoldsCars() noexcept;  // true while a race exists and has not started
bool raceIsPaused() noexcept;
bool raceIsEnded() noexcept;

}  // namespace kit
