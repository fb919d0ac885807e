/*
 * Turns a car that is not this device's own into a passive copy driven by streamed poses. start()
 * silences it and diverts the transform sync's poses into the timeline, update() places the car
 * from that timeline, and onDestroy() undoes the diversion.
 */
#include "multiplayer/car/StreamedCarCopy.h"

#include "platform/engine/Engine.h"
#include "platform/kit/AiDriver.h"
#include "platform/kit/InputDriver.h"
#include "platform/physics/Rigidbody.h"
#include "platform/rooms/views/NetworkTransformSync.h"
#include "platform/rooms/views/NetworkViewComponent.h"

namespace multiplayer {

void StreamedCarCopy::start() {
  const auto* view = getComponent<rooms::views::NetworkViewComponent>();
  // On the owner's car view_ stays null, which also keeps update() idle.
  if (view != nullptr && view->isMine()) return;
  engine::SceneObject& object = sceneObject();
  for (kit::InputDriver* input : object.getComponents<kit::InputDriver>()) engine().destroy(*input);
  for (kit::AiDriver* ai : object.getComponents<kit::AiDriver>()) engine().destroy(*ai);
  if (auto* body = object.getComponent<physics::Rigidbody>()) body->setKinematic(true);
  auto* sync = object.getComponent<rooms::views::NetworkTransformSync>();
  if (view == nullptr || sync == nullptr) return;
  view_ = view;
  sync_ = *sync;
  // The callback holds this, so it must be cleared before this object goes.
  sync->placeThrough([this](const glm::vec3& position, const glm::quat& rotation, const rooms::StreamInfo& info) {
    timeline_.add(info.sentServerTimeMs, {position, rotation});
  });
}

void StreamedCarCopy::update() {
  if (view_ == nullptr || timeline_.empty()) return;
  // At server time 10000 the copy shows the pose of moment 9850.
  const CarPose pose = timeline_.at(view_->serverTimeMs() - InterpolationDelayMs);
  transform().setPositionAndRotation(pose.position, pose.rotation);
}

void StreamedCarCopy::onDestroy() {
  if (sync_) sync_->placeThrough({});  // the sync may outlive this behaviour
}

}  // namespace multiplayer
