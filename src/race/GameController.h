#pragma once
// The race controller of a kit race scene. When the scene is created it decides the set-up: a room
// race (the hand-over says multiplayer), a single-player race from the menus (a car was handed
// over) or a scene opened directly (the debug set-up with RegimeForDebug). It builds the car list,
// puts the cars on the grid, creates the race entity of the regime and then offers the scene the
// race's state. In a room race it spawns the local car on the grid slot of the player's rank,
// reacts to the finish event and runs the end-of-game countdown. Each car's result is the one its
// owner's device sends (finished at a moment of the room's shared clock with its race time, or out
// of time), so every device ranks and shows the same table.
//
// The kit reads the race through kit::RaceState, which the controller registers while it lives.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/kit/Action.h"
#include "platform/kit/RaceState.h"
#include "race/RoomRace.h"

namespace kit {
class CarController;
class RaceEntity;
class RegimeSettings;
}  // namespace kit

namespace race {

class NetworkedCar;

class GameController : public engine::Behaviour, public kit::RaceState, public RoomRaceListener {
 public:
  // Scene fields.
  std::vector<engine::Ref<engine::Transform>> CarPositions;  // the grid slots, in order
  engine::Ref<engine::SceneObject> EndGameTimerHolder;       // template: a panel with one text below it
  std::string EndGameTextPrefix = "The first player finished.\nThe game will end in {0} seconds";
  const kit::RegimeSettings* RegimeForDebug = nullptr;

  GameController() = default;
  ~GameController() override;

  // Statics: the controller of the current race scene (absent once its scene is gone) and the
  // race entity of the last set-up.
  static engine::Ref<GameController> Instance;
  static std::unique_ptr<kit::RaceEntity> RaceEntity;

  static bool RaceIsStarted();
  static bool RaceIsEnded();
  static kit::CarController* PlayerCar();
  static std::vector<engine::Ref<kit::CarController>> AllCars();
  static bool InGameScene();
  static bool InMainMenuScene();
  static bool InPause();

  // The race's notifications. OnEndGameAction's first subscriber is the controller itself.
  static inline kit::Action OnEndGameAction;
  static inline kit::Action OnStartRaceAction;
  static inline kit::Action RatingOfPlayersChanged;
  static inline kit::Action FixedUpdateAction;

  // Releases the cars: the started flag and OnStartRaceAction (the start countdown calls it).
  void StartRace();

  void InitRaceEntity();
  void SetDriftConfigForCar(kit::CarController& car);
  // Called by each networked car of a room race when it starts in the race scene.
  virtual void AddMultiplayerCar(NetworkedCar& multiplayerCar);
  static void SendFinishEvent();
  // The local car's result in a room race, fixed the first time it is asked for: finished now with
  // its race time, or out of time once the end countdown ran out first. None outside a room race.
  std::optional<kit::FinishReport> LocalFinishReport();
  static void LeaveRoom();

  // kit::RaceState
  bool raceIsStarted() const override { return m_RaceIsStarted; }
  bool raceIsEnded() const override { return m_GameIsEnded; }
  bool inPause() const override { return InPause(); }
  bool isRoomRace() const override;
  engine::Ref<kit::CarController> playerCar() const override { return m_PlayerCar; }
  std::vector<engine::Ref<kit::CarController>> allCars() const override { return m_AllCars; }
  kit::Action& fixedUpdateAction() override { return FixedUpdateAction; }
  kit::Action& startRaceAction() override { return OnStartRaceAction; }
  kit::Action& endGameAction() override { return OnEndGameAction; }
  kit::Action& ratingOfPlayersChanged() override { return RatingOfPlayersChanged; }
  void sendFinishEvent() override { SendFinishEvent(); }

  // RoomRaceListener
  void onFinishEvent(int senderActor, const std::optional<kit::FinishReport>& report) override;
  void onDisconnected() override {}

  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void fixedUpdate() override;
  void onDestroy() override;

  bool endGameTimerStarted() const noexcept { return m_EndGameTimerStarted; }

 private:
  struct MultiplayerCar {
    engine::Ref<kit::CarController> car;
    int ownerActorNumber = 0;
  };

  void collectSceneCars();
  void removeCars();
  void setUpSinglePlayer();
  void setUpDebugScene();
  kit::CarController* spawnCar(const engine::SceneObject& carTemplate);
  bool someCarIsRacing() const;
  engine::Routine InstantiateMultiplayerCar();
  engine::Routine StartFinishRaceTimer();

  bool m_GameIsEnded = false;
  bool m_RaceIsStarted = false;
  bool m_EndGameTimerStarted = false;
  bool m_EndCountdownRanOut = false;
  std::optional<kit::FinishReport> m_LocalFinish;
  std::vector<engine::Ref<kit::CarController>> m_AllCars;
  engine::Ref<kit::CarController> m_PlayerCar;
  std::vector<MultiplayerCar> MultiplayerCars;
  kit::Subscription endGameWatch_;
  RoomRace* listeningTo_ = nullptr;
};

}  // namespace race
