#pragma once
// A race of the kit's own, for programs and tests that race without the game's race controller
// (the benchmark, the kit's tests): it holds the cars for `startDelay` seconds, then releases them;
// it raises the per-step notification and ends when the player's car finishes.
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/kit/RaceState.h"

namespace kit {

class KitRace : public engine::Behaviour, public RaceState {
 public:
  float startDelay = 0.0f;  // game seconds from the first physics step to the start
  std::vector<engine::Ref<CarController>> cars;
  engine::Ref<CarController> player;

  bool raceIsStarted() const override { return started_; }
  bool raceIsEnded() const override { return ended_; }
  bool inPause() const override;
  bool isRoomRace() const override { return false; }
  engine::Ref<CarController> playerCar() const override { return player; }
  std::vector<engine::Ref<CarController>> allCars() const override { return cars; }
  Action& fixedUpdateAction() override { return fixedUpdate_; }
  Action& startRaceAction() override { return startRace_; }
  Action& endGameAction() override { return endGame_; }
  Action& ratingOfPlayersChanged() override { return ratingChanged_; }
  void sendFinishEvent() override {}

  // Whether every car of the race has finished.
  bool allFinished() const;

  void awake() override;
  void fixedUpdate() override;
  void onDestroy() override;

 private:
  bool started_ = false;
  bool ended_ = false;
  double heldSince_ = -1.0;
  Action fixedUpdate_;
  Action startRace_;
  Action endGame_;
  Action ratingChanged_;
  Subscription endGameWatch_;
};

}  // namespace kit
