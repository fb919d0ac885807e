/*
 * Runs the race controller as one player of a room, with the room replaced by a fake held in
 * memory. The fixture makes the fake the current room, which records spawn requests and queues
 * finish events until deliver passes them to the listeners. Networked cars are handed to the
 * controller by the tests, since the fake creates none. The later tests follow the end of a race:
 * the first finish event starts a countdown, further ones finish their sender's car without
 * restarting it, and the game ends when time runs out or every car has finished.
 */
#include <deque>

#include "RaceFixture.h"
#include "platform/engine/ui/Text.h"
#include "platform/kit/CarController.h"
#include "race/NetworkedCar.h"

namespace {

using racetest::SceneLayout;

// A room of three players; events reach the listeners when the test delivers them, as the room
// client does once per frame.
class FakeRoom final : public race::RoomRace {
 public:
  // The local actor 5 is second among 2, 5 and 9, so its rank is 1 and its car belongs on slot 1.
  // The gaps between the numbers keep rank and actor number from being confused.
  std::vector<int> actors{2, 5, 9};
  int local = 5;
  struct Spawn {
    std::string templateName;
    glm::vec3 position;
  };
  std::vector<Spawn> spawns;
  int finishEventsRaised = 0;
  std::int64_t serverMs = 1000;
  bool leftInactive = false;

  std::vector<int> actorNumbers() const override { return actors; }
  int localActorNumber() const override { return local; }
  std::int64_t serverTimeMs() const override { return serverMs; }
  // Only the request is kept. The null result means that a spawn adds no car to the race, so tests
  // that need cars add them through openWithTwoCars.
  engine::SceneObject* instantiateCar(const std::string& name, glm::vec3 position, glm::quat) override {
    spawns.push_back({name, position});
    return nullptr;
  }
  // The local player's own event takes the same queue as the others, so the listeners hear of it
  // at the next deliver and not inside this call.
  void raiseFinishEvent(const kit::FinishReport& report) override {
    ++finishEventsRaised;
    pending_.push_back({local, report});
  }
  void leaveRoom(bool becomeInactive) override { leftInactive = becomeInactive; }
  void addListener(race::RoomRaceListener& listener) override { listeners_.push_back(&listener); }
  void removeListener(race::RoomRaceListener& listener) override { std::erase(listeners_, &listener); }

  // An event in the older form, without a result.
  void eventFrom(int sender) { pending_.push_back({sender, std::nullopt}); }
  void deliver() {
    while (!pending_.empty()) {
      // The event is copied and popped before the listeners run, so a listener may raise another
      // one from its handler; that one joins the queue and goes out in the same call. Listeners
      // must not be added or removed meanwhile, as the loop walks the vector itself.
      const auto [sender, report] = pending_.front();
      pending_.pop_front();
      for (race::RoomRaceListener* listener : listeners_) listener->onFinishEvent(sender, report);
    }
  }

 private:
  // Sender and report, oldest first; the report is empty for an event in the older form.
  std::deque<std::pair<int, std::optional<kit::FinishReport>>> pending_;
  std::vector<race::RoomRaceListener*> listeners_;
};

// Pairs a car with the actor number of its owner. The car is not owned here and must outlive its
// use through this object.
class FakeNetworkedCar final : public race::NetworkedCar {
 public:
  FakeNetworkedCar(kit::CarController& car, int owner, bool mine) : car_(&car), owner_(owner), mine_(mine) {}
  kit::CarController* car() const override { return car_; }
  int ownerActorNumber() const override { return owner_; }
  bool isMine() const override { return mine_; }

 private:
  kit::CarController* car_;
  int owner_;
  bool mine_;
};

class RoomRaceTest : public racetest::RaceFixture {
 protected:
  void SetUp() override {
    // The base set-up runs first because the car and track below are looked up in settings_.
    RaceFixture::SetUp();
    race::setCurrentRoom(&room_);
    kit::WorldLoading::setMultiplayer(true);
    kit::WorldLoading::setPlayerCar(settings_->findCar("Sparrow"));
    kit::WorldLoading::setLoadingTrack(settings_->findTrack("Three"));
  }

  // Opens the race with a networked car for actor 2 (remote) and one for the local actor 5.
  race::GameController& openWithTwoCars() {
    race::GameController& controller = openRace(SceneLayout().withSlots(3).withEndGameTimer());
    // The order fixes the indices used by car(): 0 is the remote car of actor 2, 1 the local car
    // of actor 5. Actor 9 stays without a car.
    for (const auto& [owner, mine] : {std::pair{2, false}, std::pair{5, true}}) {
      auto& car = *engine_->instantiate(*kit::TemplateLibrary::find("Sparrow")).getComponent<kit::CarController>();
      // Held by pointer, so the object given to the controller keeps its address when the vector
      // grows.
      networked_.push_back(std::make_unique<FakeNetworkedCar>(car, owner, mine));
      controller.AddMultiplayerCar(*networked_.back());
    }
    return controller;
  }

  // Counts 60 frames to the second and drops a fraction, so 3.5 seconds are 210 frames. Events are
  // delivered after each frame, so one raised in a frame is heard before the next.
  void runSeconds(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
      frames(1);
      room_.deliver();
    }
  }

  kit::CarController& car(std::size_t i) { return *networked_[i]->car(); }
  std::size_t timerPanels() {
    std::size_t n = 0;
    for (engine::SceneObject* object : engine_->objects()) n += object->name() == "EndGameTimer(Clone)" ? 1 : 0;
    return n;
  }
  // Unlike timerPanels, this passes over panels that are switched off, so a hidden timer reads as
  // not shown.
  std::string timerText() {
    for (engine::SceneObject* object : engine_->objects()) {
      if (object->name() != "EndGameTimer(Clone)" || !object->activeSelf()) continue;
      if (auto* text = object->getComponentInChildren<engine::ui::Text>(true)) return text->text();
    }
    return "(no timer shown)";
  }

  FakeRoom room_;
  std::vector<std::unique_ptr<FakeNetworkedCar>> networked_;
};

TEST_F(RoomRaceTest, LocalCarStartsOnTheSlotOfItsRankByActorNumber) {
  openRace(SceneLayout().withSlots(3).withCar("Viper R", true, false));
  EXPECT_TRUE(race::GameController::AllCars().empty()) << "placed cars are removed in a room race";
  frames(2);
  ASSERT_EQ(room_.spawns.size(), 1u);
  EXPECT_EQ(room_.spawns[0].templateName, "Sparrow");
  EXPECT_LT(glm::distance(room_.spawns[0].position, slots_[1]), 0.01f);
}

TEST_F(RoomRaceTest, NetworkedCarsJoinTheRaceAndTheLocalOneIsThePlayers) {
  openWithTwoCars();
  EXPECT_EQ(race::GameController::AllCars().size(), 2u);
  EXPECT_EQ(race::GameController::PlayerCar(), &car(1));
  EXPECT_FALSE(car(0).positioning().drivenHere);
  race::GameController::LeaveRoom();
  EXPECT_TRUE(room_.leftInactive);
}

TEST_F(RoomRaceTest, FinishEventsStartOneTimerAndFinishTheSendersCar) {
  openWithTwoCars();
  // Actor 7 is not among 2, 5 and 9, so there is no car to finish, but the countdown must start
  // all the same.
  room_.eventFrom(7);  // a player no longer in the room
  room_.deliver();
  EXPECT_EQ(timerPanels(), 1u);
  EXPECT_EQ(timerText(), "The first player finished.\nThe game will end in 3 seconds");
  EXPECT_FALSE(car(0).positioning().isFinished());
  EXPECT_FALSE(car(1).positioning().isFinished());

  runSeconds(1.0f);
  EXPECT_EQ(timerText(), "The first player finished.\nThe game will end in 2 seconds");
  // Sent one second into the countdown: it must finish the car of actor 2 and leave the running
  // timer alone, so there is still one panel.
  room_.eventFrom(2);
  room_.deliver();
  EXPECT_TRUE(car(0).positioning().isFinished());
  EXPECT_EQ(timerPanels(), 1u) << "a second event restarted the timer";
  EXPECT_FALSE(race::GameController::RaceIsEnded());
}

TEST_F(RoomRaceTest, TimerRunningOutFinishesThePlayerAndEndsTheGame) {
  openWithTwoCars();
  int ended = 0;
  const kit::Subscription watch = race::GameController::OnEndGameAction.subscribe([&] { ++ended; });
  room_.eventFrom(2);
  room_.deliver();
  // The countdown shows 3 seconds, but half a second past that the player's car is still racing;
  // it is finished by 4.5 seconds.
  runSeconds(3.5f);
  EXPECT_FALSE(car(1).positioning().isFinished()) << "finished before the timer ran out";
  runSeconds(1.0f);
  EXPECT_TRUE(car(1).positioning().isFinished());
  EXPECT_GE(room_.finishEventsRaised, 1);
  // A few more frames let the finish reach the end of the game, which must be announced exactly
  // once.
  runSeconds(0.2f);
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(race::GameController::RaceIsEnded());
  EXPECT_EQ(timerText(), "(no timer shown)");
}

TEST_F(RoomRaceTest, EveryCarFinishedEndsTheGameAtTheTimersNextTick) {
  openWithTwoCars();
  int ended = 0;
  const kit::Subscription watch = race::GameController::OnEndGameAction.subscribe([&] { ++ended; });
  room_.eventFrom(2);
  room_.deliver();
  runSeconds(0.5f);
  // With the remote car finished by its event, this finishes the last one. The game does not end
  // on the spot but by 1.5 seconds into the countdown, well before it would run out.
  car(1).positioning().forceFinish();
  room_.deliver();
  EXPECT_EQ(ended, 0);
  runSeconds(1.0f);
  EXPECT_EQ(ended, 1);
}

}  // namespace
