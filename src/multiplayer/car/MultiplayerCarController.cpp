/*
 * Keeps one networked car alike on the devices of a room. writeStream packs the body's pose, speed
 * and controls; readStream moves such a state forward by its age, and SyncRigidbody draws the
 * copy's body towards it. Scores and finish times travel as remote calls instead: events of the
 * statistics set them off for the owner's car, and the handlers registered in awake take them from
 * the owner alone. start finds the car, its drivers and its statistics, so the stream and score
 * methods test those fields for null first.
 */
#include "multiplayer/car/MultiplayerCarController.h"

#include <algorithm>

#include "GameBalance/Settings.h"
#include "multiplayer/car/CarExtrapolation.h"
#include "multiplayer/car/FinishWire.h"
#include "multiplayer/protocol/CarState.h"
#include "multiplayer/protocol/RemoteCalls.h"
#include "multiplayer/protocol/RoomReading.h"
#include "platform/engine/Engine.h"
#include "platform/engine/media/AudioListener.h"
#include "platform/engine/media/Camera.h"
#include "platform/engine/ui/Text.h"
#include "platform/kit/AiDriver.h"
#include "platform/kit/CarController.h"
#include "platform/kit/DriftRaceEntity.h"
#include "platform/kit/DriftStatistics.h"
#include "platform/kit/Drivers.h"
#include "platform/kit/InputDriver.h"
#include "platform/kit/RaceEntity.h"
#include "platform/kit/RaceStatistics.h"
#include "platform/kit/TemplateLibrary.h"
#include "platform/kit/WorldLoading.h"
#include "platform/physics/Rigidbody.h"
#include "platform/rooms/views/NetworkViewComponent.h"
#include "race/GameController.h"

namespace multiplayer {
namespace {

GameBalance::MultiplayerSettings& settings() { return GameBalance::Settings::Instance().MultiplayerSettings(); }

// A quaternion and its negative are the same turn, so the sign is flipped where needed to blend
// the short way round. From yaw 0 to yaw 350 degrees the dot product is about -0.996; the flip
// makes the blend turn 10 degrees back instead of 350 forward. normalize keeps the result at unit
// length.
glm::quat blend(glm::quat from, glm::quat to, float t) {
  if (glm::dot(from, to) < 0.0f) to = -to;
  return glm::normalize(glm::mix(from, to, t));
}

}  // namespace

std::string MultiplayerCarController::NickName() const {
  const rooms::views::NetworkViewComponent* view = networkView();
  const rooms::Player* owner = view ? view->owner() : nullptr;
  return owner ? owner->nickname : std::string();
}

bool MultiplayerCarController::IsMine() const {
  const rooms::views::NetworkViewComponent* view = networkView();
  return view && view->isMine();
}

// Null until start has found Car, which makes both stream methods do nothing until then.
physics::Rigidbody* MultiplayerCarController::RB() const { return Car ? Car->rigidbody() : nullptr; }

rooms::views::NetworkViewComponent* MultiplayerCarController::networkView() const { return view_.get(); }

kit::CarController* MultiplayerCarController::car() const { return Car.get(); }

int MultiplayerCarController::ownerActorNumber() const {
  const rooms::views::NetworkViewComponent* view = networkView();
  return view ? view->ownerActor() : 0;
}

void MultiplayerCarController::awake() {
  view_ = getComponent<rooms::views::NetworkViewComponent>();
  rooms::views::NetworkViewComponent* view = view_.get();
  if (!view) return;
  view->registerRemoteCall(*this, RemoteCall::UpdateTotalScore, [this](const rooms::Arguments& args, int sender) {
    if (!fromOwner(RemoteCall::UpdateTotalScore, sender)) return;
    // The score becomes an int: anything past that range is as impossible as a negative one.
    const std::optional<double> score = args.empty() ? std::nullopt : plausibleNumber(args[0]);
    // 2.0e9 is below the int limit of 2147483647 and a float holds it exactly, so the later casts
    // to float and int stay in range.
    if (!score || *score > 2.0e9) return refuse(RemoteCall::UpdateTotalScore, sender);
    UpdateTotalScore(static_cast<float>(*score));
  });
  view->registerRemoteCall(*this, RemoteCall::RPCOnFinishRace, [this](const rooms::Arguments& args, int sender) {
    if (!fromOwner(RemoteCall::RPCOnFinishRace, sender)) return;
    const std::optional<FinishCallReading> finish = readFinishCall(args);
    if (!finish) return refuse(RemoteCall::RPCOnFinishRace, sender);
    RPCOnFinishRace(finish->raceSeconds);
    // The newer form also says when: the car's place then stands by it on every device.
    if (finish->atServerMs && Car) {
      // The owner's number is the tie-break: it is not among the arguments, yet it is the same on
      // each device. The older form carries no moment, so it sets the race time alone.
      Car->positioning().setFinishReport({true, *finish->atServerMs, finish->raceSeconds, ownerActorNumber()});
    }
  });
}

bool MultiplayerCarController::fromOwner(const char* method, int sender) const {
  if (sender == ownerActorNumber()) return true;
  engine().log().warning(std::string(method) + " from player " + std::to_string(sender) + " for the car of player " +
                         std::to_string(ownerActorNumber()) + " is ignored: only the car's owner reports it");
  return false;
}

void MultiplayerCarController::refuse(const char* method, int sender) const {
  engine().log().warning(std::string(method) + " from player " + std::to_string(sender) +
                         " carries no plausible number; it is ignored");
}

void MultiplayerCarController::start() {
  if (!kit::WorldLoading::hasLoadingParams() || !race::GameController::InGameScene()) {
    removeFromNetwork();
    return;
  }
  if (!view_) {
    engine().log().error(sceneObject().name() + " has no network view");
    engine().destroy(*this);
    return;
  }
  if (!kit::WorldLoading::isMultiplayer()) {
    removeFromNetwork();
    return;
  }
  Car = getComponent<kit::CarController>();
  kit::CarController* car = Car.get();
  if (car) setUpDrivers(*car);
  race::GameController* controller = race::GameController::Instance.get();
  if (!controller) {
    engine().log().error("GameController not found");
    return;
  }
  if (car) {
    paintInOwnersColour(*car);
    if (const std::string owner = NickName(); !owner.empty()) car->playerName = owner;  // the ratings show it
    controller->AddMultiplayerCar(*this);
    watchStatistics(*car);
  }
  SqrDistanceFastLerp = settings().DistanceFastSync() * settings().DistanceFastSync();
  SqrDistanceTeleport = settings().DistanceTeleport() * settings().DistanceTeleport();
  makeNickNameText();
}

// The car object itself stays, so it goes on as a local car without a view or this behaviour.
void MultiplayerCarController::removeFromNetwork() {
  if (rooms::views::NetworkViewComponent* view = view_.get()) engine().destroy(*view);
  engine().destroy(*this);
}

void MultiplayerCarController::setUpDrivers(kit::CarController& car) {
  engine::SceneObject& object = sceneObject();
  if (!IsMine()) {
    // A copy moves by its owner's stream only: no driver of this device may steer it.
    for (kit::InputDriver* input : object.getComponents<kit::InputDriver>()) engine().destroy(*input);
    for (kit::AiDriver* ai : object.getComponents<kit::AiDriver>()) engine().destroy(*ai);
    return;
  }
  if (settings().EnableAiForDebug()) {
    auto* input = object.getComponent<kit::InputDriver>();
    if (!input) input = &object.addComponent<kit::InputDriver>();
    // The AI is about to take the car; the input driver stays on it but switched off, so that two
    // drivers do not steer at once.
    input->setEnabled(false);
    UserControl = &kit::giveCarToAi(car);
  } else {
    kit::setUpPlayerDriver(car);
    // An AI driver still enabled after the player's set-up is the one in control; otherwise it is
    // the input driver, or null when there is none.
    if (auto* ai = object.getComponent<kit::AiDriver>(); ai && ai->enabled()) {
      UserControl = ai;
    } else {
      UserControl = object.getComponent<kit::InputDriver>();
    }
  }
  if (!object.getComponent<engine::AudioListener>()) object.addComponent<engine::AudioListener>();
}

// The owner's choice is matched to a preset by caption, and the first match wins. With no owner,
// no choice or no match the car keeps its colour.
void MultiplayerCarController::paintInOwnersColour(kit::CarController& car) {
  const rooms::views::NetworkViewComponent* view = networkView();
  const rooms::Player* owner = view ? view->owner() : nullptr;
  const std::optional<CarChoice> choice = owner ? carChoice(*owner) : std::nullopt;
  if (!choice) return;
  for (const kit::CarPreset* preset : kit::WorldLoading::availableCars()) {
    if (preset && preset->caption == choice->caption) {
      car.SetColor(preset->color(choice->colorIndex));
      return;
    }
  }
}

// Looks up one kind of statistics: drift statistics in a drift race, where isDrift is what makes
// the cast valid, and race statistics otherwise. The score and finish methods do nothing while
// theirs is null. Copies subscribe too; the IsMine tests in the sending methods keep them silent.
void MultiplayerCarController::watchStatistics(kit::CarController& car) {
  kit::RaceEntity* entity = race::GameController::RaceEntity.get();
  if (!entity) return;
  if (entity->isDrift()) {
    StatisticsDrift = static_cast<kit::DriftRaceEntity*>(entity)->driftStatisticsOf(car);
    if (StatisticsDrift) scoreChanged_ = StatisticsDrift->totalScoreChanged().subscribe([this] { UpdateTotalScore(); });
    return;
  }
  StatisticsRace = entity->statisticsOf(car);
  kit::CarPositioning* positioning = StatisticsRace ? StatisticsRace->positioning() : nullptr;
  if (positioning) finished_ = positioning->finishRaceAction().subscribe([this] { OnFinishRace(); });
}

void MultiplayerCarController::makeNickNameText() {
  const std::string& name = settings().NickNameInWorld();
  const engine::SceneObject* label = name.empty() ? nullptr : kit::TemplateLibrary::find(name);
  engine::SceneObject& text = label ? engine().instantiate(*label, &transform()) : engine().createObject("NickName", &transform());
  text.transform().setLocalPosition({0.0f, settings().NickNameY(), 0.0f});
  auto* widget = text.getComponentInChildren<engine::ui::Text>(true);
  if (!widget) widget = &text.addComponent<engine::ui::Text>();
  widget->setText(NickName());
  const rooms::views::NetworkViewComponent* view = networkView();
  if (view && view->owner()) {
    const std::vector<glm::vec4>& colors = settings().NickNameColors();
    const int count = static_cast<int>(colors.size());
    // Wraps the owner's number onto the list, adding count to lift a negative remainder: with 5
    // colours, owner 1 takes entry 0, owner 7 takes 1 and owner 0 takes 4.
    const int index = ((view->ownerActor() - 1) % count + count) % count;
    const glm::vec4& c = colors[static_cast<std::size_t>(index)];
    widget->setColor({c.r, c.g, c.b, c.a});
  }
  text.setActive(false);
  NickNameText = &text;
}

void MultiplayerCarController::update() {
  engine::SceneObject* text = NickNameText.get();
  if (!text) return;
  // Read while the text is hidden too, or the key could not bring it back.
  if (engine().input().getKeyDown(settings().ShowNickNameCode())) text->setActive(!text->activeSelf());
  if (!text->activeSelf()) return;
  if (const engine::Camera* camera = engine::Camera::main(engine())) {
    // Taking on the camera's rotation keeps the name parallel to the screen, whichever way the car
    // faces.
    text->transform().setRotation(camera->transform().rotation());
  }
}

void MultiplayerCarController::writeStream(rooms::StreamWriter& stream) {
  kit::CarController* car = Car.get();
  physics::Rigidbody* body = RB();
  if (!car || !body) return;
  CarState state;
  state.position = body->position();
  state.rotation = body->rotation();
  state.velocity = body->velocity();
  // Only the turn about the up axis is sent; SyncRigidbody leaves the other two rates to the local
  // physics.
  state.yawRate = body->angularVelocity().y;
  state.steering = car->horizontal();
  state.throttle = car->vertical();
  state.brake = car->brake();
  state.write(stream);
}

void MultiplayerCarController::readStream(rooms::StreamReader& stream, const rooms::StreamInfo& info) {
  kit::CarController* car = Car.get();
  const rooms::views::NetworkViewComponent* view = networkView();
  if (!car || !RB() || !view) return;
  const std::optional<CarState> state = CarState::read(stream);
  if (!state) return;
  // From milliseconds to seconds: a state sent 120 ms ago gives 0.12, and at 30 units a second the
  // target lies 3.6 units ahead of the sent position. llabs keeps the lag from being negative when
  // the stamp is ahead of the clock.
  const float lag = static_cast<float>(std::llabs(view->serverTimeMs() - info.sentServerTimeMs)) / 1000.0f;
  const CarPose target = extrapolate(*state, lag);
  SyncRigidbody(target.position, target.rotation, state->velocity, state->yawRate);
  car->updateControls(state->steering, state->throttle, state->brake);
}

void MultiplayerCarController::SyncRigidbody(glm::vec3 pos, glm::quat rot, glm::vec3 velocity, float angularVelocity) {
  physics::Rigidbody* body = RB();
  if (!body) return;
  const glm::vec3 at = body->position();
  const glm::vec3 offset = pos - at;
  const float d2 = glm::dot(offset, offset);
  // Three ranges by squared distance. With limits of 2 and 10, stored as 4 and 100, an offset of 1
  // is corrected with the slow blends, 5 (squared 25) with the fast ones, and 12 (squared 144)
  // goes straight to the target.
  if (d2 < SqrDistanceTeleport) {
    const bool near = d2 < SqrDistanceFastLerp;
    // Past 1 the body would overshoot the target, and below 0 it would move away from it, so the
    // settings are clamped.
    const float positionBlend = std::clamp(near ? settings().SlowPosSyncLerp() : settings().FastPosSyncLerp(), 0.0f, 1.0f);
    const float rotationBlend = std::clamp(near ? settings().SlowRotSyncLerp() : settings().FastRotSyncLerp(), 0.0f, 1.0f);
    body->movePosition(at + offset * positionBlend);
    body->moveRotation(blend(body->rotation(), rot, rotationBlend));
  } else {
    body->movePosition(pos);
    body->moveRotation(rot);
  }
  // Set in all three ranges, so the body goes on at the owner's speed until the next state comes.
  body->setVelocity(velocity);
  const glm::vec3 spin = body->angularVelocity();
  body->setAngularVelocity({spin.x, angularVelocity, spin.z});
}

void MultiplayerCarController::UpdateTotalScore() {
  rooms::views::NetworkViewComponent* view = networkView();
  // A copy stops here, so a score received from its owner is not sent round again.
  if (!IsMine() || !StatisticsDrift || !view) return;
  view->remoteCall(RemoteCall::UpdateTotalScore, rooms::Target::Others,
                   {static_cast<double>(StatisticsDrift->totalScore())});
}

void MultiplayerCarController::UpdateTotalScore(float totalScore) {
  if (StatisticsDrift) StatisticsDrift->updateScore(static_cast<int>(totalScore));
}

void MultiplayerCarController::OnFinishRace() {
  rooms::views::NetworkViewComponent* view = networkView();
  race::GameController* controller = race::GameController::Instance.get();
  if (!IsMine() || !StatisticsRace || !view || !controller) return;
  // A car out of time by the end countdown has no race time to tell; its finish event says so.
  const std::optional<kit::FinishReport> report = controller->LocalFinishReport();
  if (!report || !report->completed) return;
  view->remoteCall(RemoteCall::RPCOnFinishRace, rooms::Target::Others, finishCallArguments(report->raceSeconds, report->atMs));
}

// Sets the time alone; the car's finish report is set by the handler in awake, from the moment
// sent with the time.
void MultiplayerCarController::RPCOnFinishRace(float time) {
  if (StatisticsRace) StatisticsRace->setRaceTime(time);
}

}  // namespace multiplayer
