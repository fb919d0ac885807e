#pragma once
// A race the test steers by hand: its flags are plain fields and it counts the finish events the
// kit sends. Registered while it lives.
#include <vector>

#include "platform/kit/RaceState.h"

namespace kittest {

struct FakeRace : kit::RaceState {
  FakeRace() { kit::registerRace(*this); }
  ~FakeRace() override { kit::unregisterRace(*this); }
  FakeRace(const FakeRace&) = delete;
  FakeRace& operator=(const FakeRace&) = delete;

  bool started = true, ended = false, paused = false, room = false;
  engine::Ref<kit::CarController> player;
  std::vector<engine::Ref<kit::CarController>> cars;
  int finishEvents = 0;
  kit::Action fixedUpdate, startRace, endGame, ratingChanged;

  bool raceIsStarted() const override { return started; }
  bool raceIsEnded() const override { return ended; }
  bool inPause() const override { return paused; }
  bool isRoomRace() const override { return room; }
  engine::Ref<kit::CarController> playerCar() const override { return player; }
  std::vector<engine::Ref<kit::CarController>> allCars() const override { return cars; }
  kit::Action& fixedUpdateAction() override { return fixedUpdate; }
  kit::Action& startRaceAction() override { return startRace; }
  kit::Action& endGameAction() override { return endGame; }
  kit::Action& ratingOfPlayersChanged() override { return ratingChanged; }
  void sendFinishEvent() override { ++finishEvents; }
};

}  // namespace kittest
