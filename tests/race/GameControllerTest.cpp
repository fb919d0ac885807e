/*
 * Opens race scenes through the shared fixture and checks what the race controller makes of them:
 * which cars race, where they stand, which one is the player's and when the race ends. There are
 * two ways in. A car and track set with handOver before openRace make the controller load the cars
 * and put them on the grid slots, while a scene with a debug regime races the cars already
 * standing in it. The tests read the outcome mostly through the controller's static members, which
 * outlast a single openRace, so one race can leave state behind for the next.
 */
#include <set>

#include "RaceFixture.h"
#include "platform/engine/media/AudioListener.h"
#include "platform/engine/media/MeshRenderer.h"
#include "platform/kit/AiDriver.h"
#include "platform/kit/CarController.h"
#include "platform/kit/DriftRaceEntity.h"
#include "platform/kit/InputDriver.h"
#include "platform/kit/PlayerProfile.h"
#include "platform/kit/RaceEntity.h"

namespace {

using racetest::SceneLayout;

class GameControllerTest : public racetest::RaceFixture {};

// The car must have a Look/Paint child carrying a MeshRenderer that resolves _Color, since each
// step is dereferenced unchecked.
glm::vec4 bodyColor(const kit::CarController& car) {
  const engine::Transform* paint = car.transform().find("Look/Paint");
  return *paint->sceneObject().getComponent<engine::MeshRenderer>()->resolvedColor("_Color");
}

TEST_F(GameControllerTest, SinglePlayerWithoutRivalsPutsThePlayerOnTheFirstSlot) {
  // The colour is chosen before the race opens because the car is painted while it is set up;
  // index 1 of the Sparrow is the green expected below.
  kit::PlayerProfile::setColorIndex("Sparrow", 1);
  handOver("Sparrow", "Alone");
  // Cars placed in the scene give way to the handed-over one.
  race::GameController& controller = openRace(SceneLayout().withSlots(3).withCar("Viper R", true, false));
  const auto cars = race::GameController::AllCars();
  ASSERT_EQ(cars.size(), 1u);
  kit::CarController* player = race::GameController::PlayerCar();
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(cars[0].get(), player);
  EXPECT_EQ(slotOf(*player), 0);
  auto* input = player->getComponent<kit::InputDriver>();
  ASSERT_NE(input, nullptr);
  EXPECT_TRUE(input->enabled());
  EXPECT_NE(player->getComponent<engine::AudioListener>(), nullptr);
  EXPECT_EQ(bodyColor(*player), glm::vec4(0, 1, 0, 1)) << "painted with the profile's colour";
  EXPECT_EQ(player->playerName, kit::PlayerProfile::nickname());
  // Counting over the whole engine shows that the scene's Viper R is really gone, not merely left
  // out of AllCars.
  EXPECT_EQ(engine_->findObjectsOfType<kit::CarController>().size(), 1u);
  ASSERT_NE(race::GameController::RaceEntity, nullptr);
  EXPECT_FALSE(race::GameController::RaceEntity->isDrift());
  EXPECT_FALSE(controller.raceIsStarted());
  EXPECT_FALSE(engine_->find("CarPosition 0")) << "grid slots are hidden";
}

// The grid is filled exactly: the player and three rivals on four slots. Each seed opens a new
// race, so the draw of slots is repeatable for a given seed and a failure names the seed that
// caused it.
TEST_F(GameControllerTest, FullGridUsesEverySlotAndThePlayersSlotVaries) {
  std::set<int> playerSlots;
  for (std::uint32_t seed = 1; seed <= 12; ++seed) {
    reseed(seed);
    handOver("Sparrow", "Three");
    openRace(SceneLayout().withSlots(4));
    const auto cars = race::GameController::AllCars();
    ASSERT_EQ(cars.size(), 4u);
    std::set<int> used;
    for (const auto& ref : cars) {
      const kit::CarController* car = ref.get();
      ASSERT_NE(car, nullptr);
      used.insert(slotOf(*car));
      // The player's car is skipped because the checks below describe a rival: driven by the AI,
      // with no input driver and no audio listener of its own.
      if (car == race::GameController::PlayerCar()) continue;
      EXPECT_NE(car->getComponent<kit::AiDriver>(), nullptr);
      EXPECT_EQ(car->getComponent<kit::InputDriver>(), nullptr);
      EXPECT_EQ(car->getComponent<engine::AudioListener>(), nullptr);
    }
    // Four cars filling a set of exactly four slots means that no two share one. A car standing
    // off the grid would put -1 in the set and fail here too.
    EXPECT_EQ(used, (std::set<int>{0, 1, 2, 3})) << "seed " << seed;
    playerSlots.insert(slotOf(*race::GameController::PlayerCar()));
  }
  // One slot for all twelve seeds would mean that the player's place is fixed. Two different ones
  // are enough, so the test does not depend on the exact draw.
  EXPECT_GT(playerSlots.size(), 1u) << "the player always started on the same slot";
}

TEST_F(GameControllerTest, TooFewSlotsStopsTheSetUpBeforePlacingAndKeepsTheRaceEntity) {
  // This first race fits its two slots and is opened only to leave a race entity behind, which the
  // failed set-up below must not replace.
  handOver("Sparrow", "Alone");
  openRace(SceneLayout().withSlots(2));
  kit::RaceEntity* before = race::GameController::RaceEntity.get();
  ASSERT_NE(before, nullptr);

  handOver("Sparrow", "Three");
  openRace(SceneLayout().withSlots(2));
  // The player and three rivals make 4 cars against 2 slots, so the set-up stops with this error.
  // The cars are loaded by then but not yet placed, hence slot -1 for each.
  EXPECT_TRUE(logged(engine::LogLevel::Error, "CarPositions less loaded cars count: CarPositions: 2, Loaded cars: 4"));
  for (const auto& car : race::GameController::AllCars()) EXPECT_EQ(slotOf(*car), -1) << "a car was moved";
  EXPECT_EQ(race::GameController::RaceEntity.get(), before);
}

TEST_F(GameControllerTest, DriftTrackGivesEveryCarTheRegimesSteeringHelpAndADriftEntity) {
  handOver("Viper R", "DriftThree");
  openRace(SceneLayout().withSlots(4));
  // The steering help belongs to the regime, not to a car, so the rivals must carry the same 0.7
  // as the player.
  for (const auto& car : race::GameController::AllCars()) EXPECT_FLOAT_EQ(car->driftConfig().HelpSteerPower, 0.7f);
  EXPECT_TRUE(race::GameController::RaceEntity->isDrift());
}

// Two cars under user control are reported as an error, yet the race goes on: both stay in AllCars
// and the first becomes the player's.
TEST_F(GameControllerTest, DebugSceneKeepsTheFirstOfSeveralDriversAndLoadsItsRegime) {
  race::GameController& controller =
      openRace(SceneLayout().withCar("Sparrow", true, false).withCar("Viper R", true, false).withDebugRegime("Drift"));
  EXPECT_TRUE(logged(engine::LogLevel::Error, "CarControllers with UserControl script count > 1"));
  const auto cars = race::GameController::AllCars();
  ASSERT_EQ(cars.size(), 2u);
  EXPECT_EQ(race::GameController::PlayerCar(), cars[0].get());
  EXPECT_EQ(controller.playerCar().get(), cars[0].get());
  EXPECT_EQ(kit::WorldLoading::regimeSettings(), settings_->findRegime("Drift"));
  EXPECT_TRUE(race::GameController::RaceEntity->isDrift());
  // The regime scene is not expected at once, so some frames pass before the look-up. Race must
  // stay the active scene, because the regime is added beside it rather than replacing it.
  frames(10);
  EXPECT_NE(engine_->scenes().sceneByName("DriftRegime"), nullptr) << "the regime scene is loaded added";
  EXPECT_EQ(engine_->scenes().activeScene().name(), "Race");
}

// With no user-driven car in the scene, the first AI car becomes the player's. Its input driver
// stays disabled and its AI enabled, so only one of the two drives, while the audio listener still
// goes to this car.
TEST_F(GameControllerTest, DebugSceneHandsAnAiCarToThePlayerAndLetsTheAiDrive) {
  openRace(SceneLayout().withCar("Sparrow", false, true).withCar("Viper R", false, true).withDebugRegime("Race"));
  kit::CarController* player = race::GameController::PlayerCar();
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player, race::GameController::AllCars()[0].get());
  auto* input = player->getComponent<kit::InputDriver>();
  auto* ai = player->getComponent<kit::AiDriver>();
  ASSERT_NE(input, nullptr);
  ASSERT_NE(ai, nullptr);
  EXPECT_FALSE(input->enabled());
  EXPECT_TRUE(ai->enabled());
  EXPECT_NE(player->getComponent<engine::AudioListener>(), nullptr);
}

// A scene's own player car (the city races' spawned car) races under the chosen nickname, or its
// car's name while the player has chosen none; the other scene car keeps what it had.
TEST_F(GameControllerTest, DebugSceneNamesThePlayersCarByTheNicknameOrElseTheCar) {
  // The first pair spells out its type so that the list's element type can be deduced; the second
  // then converts to it.
  for (const auto& [nickname, expected] : {std::pair<const char*, const char*>{nullptr, "Sparrow"}, {"Kim", "Kim"}}) {
    SCOPED_TRACE(expected);
    // Clearing the preferences makes each pass start without a chosen nickname, whatever an
    // earlier race or test stored.
    engine_->preferences().deleteAll();
    if (nickname != nullptr) kit::PlayerProfile::setNickname(nickname);
    openRace(SceneLayout().withCar("Sparrow", true, false).withCar("Viper R", false, true).withDebugRegime("Race"));
    const auto cars = race::GameController::AllCars();
    ASSERT_EQ(cars.size(), 2u);
    ASSERT_EQ(race::GameController::PlayerCar(), cars[0].get());
    EXPECT_EQ(cars[0]->playerName, expected);
    EXPECT_EQ(cars[1]->playerName, "");
  }
}

TEST_F(GameControllerTest, DebugSceneWithoutCarsSaysSoAndStillMakesTheRaceEntity) {
  // The static entity may still be set from an earlier race, so it is cleared first; only then
  // does a non-null one at the end prove that this scene made it.
  race::GameController::RaceEntity.reset();
  openRace(SceneLayout().withDebugRegime("Race"));
  EXPECT_TRUE(logged(engine::LogLevel::Error, "[Debug Scene] PlayerCar not found "));
  EXPECT_NE(race::GameController::RaceEntity, nullptr);
}

TEST_F(GameControllerTest, EndGameSetsTheEndedFlagAndTheSceneChangeEndsTheController) {
  handOver("Sparrow", "Alone");
  openRace(SceneLayout().withSlots(1));
  EXPECT_TRUE(race::GameController::InGameScene());
  EXPECT_FALSE(race::GameController::RaceIsEnded());
  race::GameController::OnEndGameAction.invoke();
  EXPECT_TRUE(race::GameController::RaceIsEnded());

  // Only a time scale of exactly 0 counts as a pause; slow motion at 0.5 does not.
  const std::vector<std::pair<float, bool>> scales = {{0.0f, true}, {0.5f, false}, {1.0f, false}, {2.0f, false}};
  for (const auto& [scale, paused] : scales) {
    engine_->time().setTimeScale(scale);
    EXPECT_EQ(race::GameController::InPause(), paused) << scale;
  }
  engine_->time().setTimeScale(1.0f);
  engine_->scenes().loadScene("Elsewhere");
  frames(1);
  EXPECT_FALSE(race::GameController::InGameScene());
  EXPECT_EQ(kit::currentRace(), nullptr);
}

}  // namespace
