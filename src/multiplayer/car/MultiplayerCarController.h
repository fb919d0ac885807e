#pragma once
// A car of a room race, next to the kit's car controller and the car's network view (which
// observes it). On the owner's device it streams the car's physical state and controls and tells
// the others its drift score and finish time; on the others it steers the copy towards the
// received state (extrapolated by the update's lag) with smoothing that depends on the distance,
// hands the received controls to the copy's car controller, paints it in the owner's colour and
// shows the owner's nickname above it (hidden at first; the settings' key toggles every label).
//
// Only the car's owner may report its score or finish; a report from anyone else, or one whose
// number is not finite or plainly impossible, is refused with a warning.
//
// Outside a room race it removes itself and the network view when it starts.
#include <string>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/kit/Action.h"
#include "platform/rooms/views/StreamObserver.h"
#include "race/NetworkedCar.h"

namespace kit {
class CarController;
class DriftStatistics;
class RaceStatistics;
}  // namespace kit
namespace physics {
class Rigidbody;
}
namespace rooms::views {
class NetworkViewComponent;
}

namespace multiplayer {

class MultiplayerCarController final : public engine::Behaviour,
                                       public rooms::views::StreamObserver,
                                       public race::NetworkedCar {
 public:
  engine::Ref<kit::CarController> Car;
  engine::Ref<engine::Behaviour> UserControl;  // the owner's driver: input, or AI in the debug mode
  engine::Ref<engine::SceneObject> NickNameText;
  float SqrDistanceFastLerp = 4.0f;
  float SqrDistanceTeleport = 25.0f;
  kit::DriftStatistics* StatisticsDrift = nullptr;
  kit::RaceStatistics* StatisticsRace = nullptr;

  // The owner's nickname; empty without an owner in the room.
  std::string NickName() const;
  bool IsMine() const;
  physics::Rigidbody* RB() const;
  rooms::views::NetworkViewComponent* networkView() const;

  // Owner: tells the others the drift score total / the race time. Copies: take them.
  void UpdateTotalScore();
  void UpdateTotalScore(float totalScore);
  void OnFinishRace();
  void RPCOnFinishRace(float time);

  // Moves the rigid body towards the pose: by the slow blend when nearer than the fast-sync
  // distance, by the fast blend nearer than the teleport distance, else straight there; then
  // takes the velocity and the yaw rate.
  void SyncRigidbody(glm::vec3 pos, glm::quat rot, glm::vec3 velocity, float angularVelocity);

  // race::NetworkedCar
  kit::CarController* car() const override;
  int ownerActorNumber() const override;
  bool isMine() const override { return IsMine(); }

  // rooms::views::StreamObserver
  void writeStream(rooms::StreamWriter& stream) override;
  void readStream(rooms::StreamReader& stream, const rooms::StreamInfo& info) override;

  void awake() override;
  void start() override;
  void update() override;

 private:
  bool fromOwner(const char* method, int sender) const;
  void refuse(const char* method, int sender) const;
  void removeFromNetwork();
  void setUpDrivers(kit::CarController& car);
  void paintInOwnersColour(kit::CarController& car);
  void watchStatistics(kit::CarController& car);
  void makeNickNameText();

  engine::Ref<rooms::views::NetworkViewComponent> view_;
  kit::Subscription scoreChanged_;
  kit::Subscription finished_;
};

}  // namespace multiplayer
