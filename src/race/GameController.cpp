/*
 * Runs one race scene from set-up to end. awake gathers the cars already in the scene and takes
 * one of three ways: a room race, whose cars come in through AddMultiplayerCar, a handed-over
 * single-player race with AI rivals, or a debug scene raced with its own cars. The car list, the
 * player's car and the static race entity are the state that the set-up fills and the finish code
 * reads. In a room race the first finish event starts a countdown, results are set on the cars as
 * events come in, and OnEndGameAction is invoked once no car is still racing.
 */
#include "race/GameController.h"

#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "GameBalance/Settings.h"
#include "platform/engine/Engine.h"
#include "platform/engine/media/AudioListener.h"
#include "platform/engine/ui/Text.h"
#include "platform/kit/AiDriver.h"
#include "platform/kit/CarController.h"
#include "platform/kit/DriftRaceEntity.h"
#include "platform/kit/Drivers.h"
#include "platform/kit/InputDriver.h"
#include "platform/kit/KitSettings.h"
#include "platform/kit/LoadingScreen.h"
#include "platform/kit/PlayerProfile.h"
#include "platform/kit/RaceEntity.h"
#include "platform/kit/RaceStatistics.h"
#include "platform/kit/SceneRoles.h"
#include "platform/kit/WorldLoading.h"
#include "platform/kit/replay/BestLapRace.h"
#include "race/NetworkedCar.h"

namespace race {

engine::Ref<GameController> GameController::Instance;
std::unique_ptr<kit::RaceEntity> GameController::RaceEntity;

namespace {

// "{0}" in a composite format replaced by the value.
std::string formatWith(std::string format, int value) {
  const std::string placeholder = "{0}";
  const std::string text = std::to_string(value);
  // The search goes on behind the inserted number, so replaced text is not scanned again; \"{0}
  // s\" with 12 becomes \"12 s\".
  for (std::size_t at = format.find(placeholder); at != std::string::npos; at = format.find(placeholder, at + text.size())) {
    format.replace(at, placeholder.size(), text);
  }
  return format;
}

void removeAudioListeners(kit::CarController& car) {
  for (engine::AudioListener* listener : car.sceneObject().getComponents<engine::AudioListener>()) {
    car.engine().destroy(*listener);
  }
}

void paint(kit::CarController& car, const kit::CarColorPreset& color) { car.SetColor(color); }

// The name a scene's own player car races under when the scene gave it none: the nickname the
// player chose, or else the car's own name (its template's, without the copy's suffix). The
// profile's made-up "Player N" is not taken: a player who never chose a name reads the car.
std::string sceneCarName(const kit::CarController& car) {
  if (car.engine().preferences().hasKey(kit::PlayerProfile::nicknameKey)) return kit::PlayerProfile::nickname();
  std::string name = car.sceneObject().name();
  constexpr std::string_view copySuffix = "(Clone)";
  if (name.ends_with(copySuffix)) name.resize(name.size() - copySuffix.size());
  return name;
}

}  // namespace

GameController::~GameController() = default;

// --- statics --------------------------------------------------------------------------------------

bool GameController::RaceIsStarted() { return Instance && Instance->m_RaceIsStarted; }
bool GameController::RaceIsEnded() { return Instance && Instance->m_GameIsEnded; }
kit::CarController* GameController::PlayerCar() { return Instance ? Instance->m_PlayerCar.get() : nullptr; }

// Returns a copy, so a caller can walk the list while cars are being added or removed.
std::vector<engine::Ref<kit::CarController>> GameController::AllCars() {
  return Instance ? Instance->m_AllCars : std::vector<engine::Ref<kit::CarController>>{};
}

bool GameController::InGameScene() { return static_cast<bool>(Instance); }

bool GameController::InMainMenuScene() {
  engine::Engine* engine = engine::Engine::current();
  if (engine == nullptr) return false;
  kit::KitSettings::get();  // the main menu's name comes with the settings
  return kit::inMainMenuScene(*engine);
}

bool GameController::InPause() {
  engine::Engine* engine = engine::Engine::current();
  // The tolerance is eight times the smallest float above zero, so in effect only a time scale of
  // zero is a pause; slow motion at 0.01 is not.
  return engine != nullptr && std::abs(engine->time().timeScale()) <= std::numeric_limits<float>::denorm_min() * 8.0f;
}

void GameController::SendFinishEvent() {
  RoomRace* room = currentRoom();
  GameController* controller = Instance.get();
  if (room == nullptr || controller == nullptr) return;
  if (const std::optional<kit::FinishReport> report = controller->LocalFinishReport()) room->raiseFinishEvent(*report);
}

std::optional<kit::FinishReport> GameController::LocalFinishReport() {
  // The first report is kept and returned from then on, so time and result do not shift between
  // calls. Nothing here checks that the car has finished: a call before the finish or the end of
  // the countdown would fix a completed result too early.
  if (m_LocalFinish) return m_LocalFinish;
  RoomRace* room = currentRoom();
  kit::CarController* car = m_PlayerCar.get();
  if (room == nullptr || car == nullptr || !isRoomRace()) return std::nullopt;
  const kit::RaceStatistics* statistics = RaceEntity ? RaceEntity->statisticsOf(*car) : nullptr;
  kit::FinishReport report;
  report.completed = !m_EndCountdownRanOut;
  report.atMs = room->serverTimeMs();
  // A car that ran out of time reports zero seconds, so completed must be read before raceSeconds.
  report.raceSeconds = report.completed && statistics != nullptr ? statistics->raceTime(RaceEntity->now()) : 0.0f;
  report.tieBreak = room->localActorNumber();
  m_LocalFinish = report;
  car->positioning().setFinishReport(report);
  return report;
}

void GameController::LeaveRoom() {
  if (!kit::WorldLoading::isMultiplayer()) return;
  if (RoomRace* room = currentRoom()) room->leaveRoom(true);
}

bool GameController::isRoomRace() const { return kit::WorldLoading::isMultiplayer(); }

// --- set-up ---------------------------------------------------------------------------------------

void GameController::awake() {
  engine::Log& log = engine().log();
  // Read before the debug regime is set; it later decides between the handed-over race and the
  // debug scene.
  const bool handedOver = kit::WorldLoading::hasLoadingParams();
  if (!handedOver) {
    kit::WorldLoading::setDebugRegime(RegimeForDebug);
    if (RegimeForDebug != nullptr) {
      kit::LoadingScreen::instance().loadScene(RegimeForDebug->sceneName, engine::LoadSceneMode::Additive);
    } else {
      log.warning("[Debug Scene] no RegimeForDebug: no regime scene is loaded");
    }
  }

  Instance = this;
  kit::registerRace(*this);
  // m_GameIsEnded is set only through this subscription, so whoever invokes OnEndGameAction also
  // changes what RaceIsEnded answers.
  endGameWatch_ = OnEndGameAction.subscribe([this] { m_GameIsEnded = true; });

  collectSceneCars();
  for (const auto& slot : CarPositions) {
    // The slots are only hidden; their transforms are still read when the cars are placed.
    if (slot) slot->sceneObject().setActive(false);
  }
  for (const auto& car : m_AllCars) {
    // Listeners on the scene's cars go first, because the set-ups below give the player's car one
    // of its own.
    if (kit::CarController* present = car.get()) removeAudioListeners(*present);
  }

  if (kit::WorldLoading::isMultiplayer()) {
    removeCars();
    // The race entity is made while the car list is still empty; AddMultiplayerCar hands it each
    // car as it arrives.
    InitRaceEntity();
    startRoutine(InstantiateMultiplayerCar());
    return;
  }
  if (handedOver) {
    setUpSinglePlayer();
  } else {
    setUpDebugScene();
    InitRaceEntity();
  }
  // Every race off the room service keeps its track's best lap, the city races included.
  sceneObject().addComponent<kit::replay::BestLapRace>();
}

void GameController::collectSceneCars() {
  for (kit::CarController* car : engine().findObjectsOfType<kit::CarController>()) {
    // An input driver marks the player's car. If several cars have one, the first found is kept;
    // the others are logged but stay in the race.
    if (car->getComponent<kit::InputDriver>() != nullptr) {
      if (m_PlayerCar) {
        engine().log().error("CarControllers with UserControl script count > 1");
      } else {
        m_PlayerCar = car;
      }
    }
    m_AllCars.emplace_back(car);
  }
}

void GameController::removeCars() {
  for (const auto& car : m_AllCars) {
    if (kit::CarController* present = car.get()) engine().destroy(present->sceneObject());
  }
  m_AllCars.clear();
  m_PlayerCar = nullptr;
}

kit::CarController* GameController::spawnCar(const engine::SceneObject& carTemplate) {
  engine::SceneObject& object = engine().instantiate(carTemplate);
  auto* car = object.getComponent<kit::CarController>();
  // A template without a car controller leaves no stray object behind: the copy is destroyed and
  // the caller gets null.
  if (car == nullptr) {
    engine().log().error("the car template '" + carTemplate.name() + "' has no car controller");
    engine().destroy(object);
  }
  return car;
}

void GameController::setUpSinglePlayer() {
  engine::Log& log = engine().log();
  // The scene's own cars give way to the handed-over ones, which also empties the list and the
  // player reference filled by collectSceneCars.
  removeCars();

  const kit::CarPreset* chosen = kit::WorldLoading::playerCar();
  const engine::SceneObject* playerTemplate = chosen->raceTemplateObject();
  kit::CarController* player = playerTemplate != nullptr ? spawnCar(*playerTemplate) : nullptr;
  if (player == nullptr) {
    log.error("the handed-over car '" + chosen->caption + "' cannot be created");
    return;
  }
  m_PlayerCar = player;
  if (player->getComponent<kit::InputDriver>() == nullptr) player->sceneObject().addComponent<kit::InputDriver>();
  if (kit::DrivingOptions::aiDrivesPlayerCar) kit::giveCarToAi(*player);
  player->playerName = kit::PlayerProfile::nickname();
  paint(*player, kit::WorldLoading::selectedColor());
  m_AllCars.emplace_back(player);

  const std::vector<const kit::CarPreset*> available = kit::WorldLoading::availableCars();
  const std::vector<std::string>& bots = kit::KitSettings::game().BotNames;
  engine::Random& random = engine().random();
  const int rivals = kit::WorldLoading::aiCount();
  for (int i = 0; i < rivals && !available.empty(); ++i) {
    const kit::CarPreset& preset = *available[static_cast<std::size_t>(random.range(0, static_cast<int>(available.size())))];
    const engine::SceneObject* rivalTemplate = preset.raceTemplateObject();
    kit::CarController* rival = rivalTemplate != nullptr ? spawnCar(*rivalTemplate) : nullptr;
    // A rival that cannot be created is skipped without a replacement, so the field may be smaller
    // than aiCount.
    if (rival == nullptr) continue;
    rival->sceneObject().addComponent<kit::AiDriver>();
    // Rivals are driven by the AI alone, so input drivers that came with the template are taken
    // off.
    for (kit::InputDriver* input : rival->sceneObject().getComponents<kit::InputDriver>()) engine().destroy(*input);
    // Names repeat when there are more rivals than names: with three names the fourth rival, i =
    // 3, gets the first again. An empty list gives \"Bot 1\", \"Bot 2\" and so on.
    rival->playerName = bots.empty() ? "Bot " + std::to_string(i + 1) : bots[static_cast<std::size_t>(i) % bots.size()];
    paint(*rival, preset.randomColor(random));
    m_AllCars.emplace_back(rival);
  }
  if (rivals > 0 && available.empty()) log.error("the regime offers no cars for the AI rivals");

  // Every car, the player's included, can land on any slot: a swap with a fully random partner.
  const int count = static_cast<int>(m_AllCars.size());
  for (int i = 0; i < count; ++i) {
    // The result is used as an index, so this needs range to leave out its upper bound. A car may
    // draw itself and stay where it is.
    const int j = random.range(0, count);
    std::swap(m_AllCars[static_cast<std::size_t>(i)], m_AllCars[static_cast<std::size_t>(j)]);
  }

  // The shuffle moved only the references in the list, so player still points to the same car,
  // whatever its slot.
  player->sceneObject().addComponent<engine::AudioListener>();

  // With too few slots no car is placed or configured, and InitRaceEntity is not reached.
  if (CarPositions.size() < m_AllCars.size()) {
    log.error("CarPositions less loaded cars count: CarPositions: " + std::to_string(CarPositions.size()) +
              ", Loaded cars: " + std::to_string(m_AllCars.size()));
    return;
  }
  for (std::size_t i = 0; i < m_AllCars.size(); ++i) {
    kit::CarController& car = *m_AllCars[i];
    // An empty slot leaves its car where it was created; the car still gets its drift settings
    // below.
    if (const engine::Transform* slot = CarPositions[i].get()) {
      car.transform().setPositionAndRotation(slot->position(), slot->rotation());
    }
    SetDriftConfigForCar(car);
  }
  // Comes last, when the list is complete, in grid order and with the cars in place.
  InitRaceEntity();
}

void GameController::setUpDebugScene() {
  bool hasInputDriver = false;
  for (const auto& car : m_AllCars) hasInputDriver = hasInputDriver || (car && car->getComponent<kit::InputDriver>());
  // Without an input driver in the scene, the first car found becomes the player's.
  if (!hasInputDriver && !m_AllCars.empty() && m_AllCars.front()) {
    kit::CarController& first = *m_AllCars.front();
    auto& input = first.sceneObject().addComponent<kit::InputDriver>();
    m_PlayerCar = first;
    // A car that already has an AI driver keeps being driven by it; the new input driver then only
    // marks the player's car.
    if (first.getComponent<kit::AiDriver>() != nullptr) input.setEnabled(false);
  }
  if (kit::CarController* player = m_PlayerCar.get()) {
    if (kit::DrivingOptions::aiDrivesPlayerCar) kit::giveCarToAi(*player);
    if (player->playerName.empty()) player->playerName = sceneCarName(*player);
    player->sceneObject().addComponent<engine::AudioListener>();
  } else {
    engine().log().error("[Debug Scene] PlayerCar not found ");
  }
  for (const auto& car : m_AllCars) {
    if (kit::CarController* present = car.get()) SetDriftConfigForCar(*present);
  }
}

void GameController::SetDriftConfigForCar(kit::CarController& car) {
  const kit::RegimeSettings* regime = kit::WorldLoading::regimeSettings();
  // Without regime settings the car keeps the set-up of its template; likewise its wheels when the
  // regime names none.
  if (regime == nullptr) return;
  car.setDriftConfig(regime->driftConfig);
  if (regime->wheels) car.setWheelConfigs(regime->wheels->front, regime->wheels->rear);
}

void GameController::InitRaceEntity() {
  const kit::RegimeSettings* regime = kit::WorldLoading::regimeSettings();
  if (regime != nullptr && regime->isDrift()) {
    RaceEntity = std::make_unique<kit::DriftRaceEntity>(*this);
  } else {
    RaceEntity = std::make_unique<kit::RaceEntity>(*this);
  }
}

void GameController::StartRace() {
  // Set before the action runs, so listeners that ask RaceIsStarted already get true.
  m_RaceIsStarted = true;
  OnStartRaceAction.invoke();
}

// --- every step -----------------------------------------------------------------------------------

void GameController::fixedUpdate() { FixedUpdateAction.invoke(); }

void GameController::onEnable() {
  if (RoomRace* room = currentRoom()) {
    room->addListener(*this);
    listeningTo_ = room;
  }
}

void GameController::onDisable() {
  // The remembered room is used only if it is still the current one; otherwise the pointer may be
  // stale and is just dropped.
  if (listeningTo_ != nullptr && listeningTo_ == currentRoom()) listeningTo_->removeListener(*this);
  listeningTo_ = nullptr;
}

void GameController::onDestroy() {
  kit::unregisterRace(*this);
  endGameWatch_.reset();
}

// --- room race ------------------------------------------------------------------------------------

void GameController::AddMultiplayerCar(NetworkedCar& multiplayerCar) {
  kit::CarController* car = multiplayerCar.car();
  if (car == nullptr) return;
  SetDriftConfigForCar(*car);
  m_AllCars.emplace_back(car);
  // The owner's actor number is kept with the car so that onFinishEvent can find the car a finish
  // message is about.
  MultiplayerCars.push_back({car, multiplayerCar.ownerActorNumber()});
  if (multiplayerCar.isMine()) m_PlayerCar = car;
  if (RaceEntity) RaceEntity->addCar(*car, multiplayerCar.isMine());
}

engine::Routine GameController::InstantiateMultiplayerCar() {
  while (!kit::LoadingScreen::instance().loaded()) co_await engine::NextFrame{};
  RoomRace* room = currentRoom();
  if (room == nullptr || CarPositions.empty() || !CarPositions.front()) {
    engine().log().error("the room race has no room or no grid to start from");
    co_return;
  }
  const engine::Transform* start = CarPositions.front().get();
  const std::vector<int> actors = room->actorNumbers();
  for (std::size_t rank = 0; rank < actors.size(); ++rank) {
    // The slot is the player's rank in the room's list, not the actor number, which may have gaps:
    // with actors 3, 7 and 9, actor 7 takes slot 1. Players get different slots only if every
    // device sees the list in the same order. Without a usable slot of that rank the first one
    // serves.
    if (actors[rank] != room->localActorNumber()) continue;
    if (rank < CarPositions.size() && CarPositions[rank]) start = CarPositions[rank].get();
    break;
  }
  const kit::CarPreset* chosen = kit::WorldLoading::playerCar();
  if (chosen == nullptr) {
    engine().log().error("the room race has no handed-over car");
    co_return;
  }
  // The car is not listed here; it joins the race through AddMultiplayerCar.
  room->instantiateCar(chosen->raceTemplate, start->position(), start->rotation());
}

void GameController::onFinishEvent(int senderActor, const std::optional<kit::FinishReport>& report) {
  // The countdown starts once, with the first event, even if its sender is no longer in the room.
  if (!m_EndGameTimerStarted) {
    m_EndGameTimerStarted = true;
    startRoutine(StartFinishRaceTimer());
  }
  RoomRace* room = currentRoom();
  const std::vector<int> actors = room != nullptr ? room->actorNumbers() : std::vector<int>{};
  // Without a room the list is empty and this returns, so room is not null below.
  if (std::find(actors.begin(), actors.end(), senderActor) == actors.end()) return;
  for (const MultiplayerCar& entry : MultiplayerCars) {
    kit::CarController* car = entry.car.get();
    if (car == nullptr || entry.ownerActorNumber != senderActor) continue;
    kit::FinishReport agreed;
    if (report) {
      agreed = *report;
    } else {
      // The older form carries no result: the best this device knows is the moment it heard.
      const kit::RaceStatistics* statistics = RaceEntity ? RaceEntity->statisticsOf(*car) : nullptr;
      agreed.atMs = room->serverTimeMs();
      agreed.raceSeconds = statistics != nullptr ? statistics->raceTime(RaceEntity->now()) : 0.0f;
    }
    // Set from the sender in both cases, so a tie break carried in the report does not count.
    agreed.tieBreak = senderActor;
    // The report is stored before the finish is forced, so whatever reacts to the finish finds the
    // agreed result.
    car->positioning().setFinishReport(agreed);
    car->positioning().forceFinish();
    return;
  }
}

bool GameController::someCarIsRacing() const {
  for (const auto& car : m_AllCars) {
    // References that no longer hold a car do not count, so a car that is gone cannot keep the
    // race open. With no cars at all the answer is false.
    if (car && !car->positioning().isFinished()) return true;
  }
  return false;
}

engine::Routine GameController::StartFinishRaceTimer() {
  int seconds = GameBalance::Settings::Instance().MultiplayerSettings().SecondsToEndGame();
  engine::SceneObject* panel = nullptr;
  engine::ui::Text* text = nullptr;
  if (EndGameTimerHolder) {
    panel = &engine().instantiate(*EndGameTimerHolder);
    panel->setActive(true);
    text = panel->getComponentInChildren<engine::ui::Text>(true);
  }
  const engine::Ref<engine::SceneObject> shown = panel;
  // Zero is shown too: a setting of 3 shows 3, 2, 1 and 0, each for one second. The loop stops
  // early once every car has finished.
  while (seconds >= 0 && someCarIsRacing()) {
    // text is a plain pointer into the panel, so it is used only while shown still holds the
    // panel.
    if (text != nullptr && shown) text->setText(formatWith(EndGameTextPrefix, seconds));
    --seconds;
    co_await engine::WaitForSeconds{1.0f};
  }
  if (m_PlayerCar && !m_PlayerCar->positioning().isFinished()) {
    // Must be set before the finish action and SendFinishEvent: the first of them to ask for the
    // report fixes it, and without the flag it would say completed.
    m_EndCountdownRanOut = true;
    m_PlayerCar->positioning().finishRaceAction().invoke();
    SendFinishEvent();
  }
  while (someCarIsRacing()) co_await engine::NextFrame{};
  if (shown) shown->setActive(false);
  // The end screens read the places: they must stand by the last results heard.
  if (RaceEntity) RaceEntity->rank();
  // Runs the subscription made in awake, which marks the game as ended.
  OnEndGameAction.invoke();
}

}  // namespace race
