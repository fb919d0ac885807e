/*
 * Sets up the bridge ride in two halves: a trigger across the span, and an animator on the deck
 * whose motion is computed in code. BrigdeCollider on the trigger holds the deck, which ties the
 * two together.
 */
#include "content/city-race/LiftingBridge.h"

#include <cmath>
#include <memory>

#include <glm/ext/scalar_constants.hpp>

#include "content/city-race/RoadTriggers.h"
#include "foundation/SceneObjectNames.h"
#include "platform/engine/Engine.h"
#include "platform/engine/media/Animator.h"
#include "platform/kit/Track.h"
#include "platform/kit/TrackBuilder.h"
#include "race/scenery/BrigdeCollider.h"

namespace cityrace {
namespace {

// One state that raises the span and sets it down again: at the bridge's speed it lasts the ride.
engine::AnimatorControllerPtr liftController(glm::vec3 restingPlace) {
  auto controller = std::make_shared<engine::AnimatorController>("BridgeLift");
  engine::AnimatorState& lift = controller->addState("Lift");
  // Multiplying by the speed cancels it out: a 4 second ride at speed 0.5 needs a length of 2,
  // which then plays for 4 seconds.
  lift.length = race::BrigdeCollider::rideSeconds * race::BrigdeCollider::animatorSpeed;
  lift.motion = [restingPlace](engine::Animator& animator, float t) {
    // The sine is 0 at t = 0, 1 at 0.5 and 0 again at 1, so the deck peaks at 2.5 m and ends where
    // it began.
    const float height = deckLift * std::sin(glm::pi<float>() * t);
    animator.transform().setLocalPosition(restingPlace + glm::vec3{0.0f, height, 0.0f});
  };
  return controller;
}

}  // namespace

void placeLiftingBridge(engine::Engine& engine, const kit::BuiltTrack& built) {
  if (built.bridge == nullptr || built.bridgeDeck == nullptr) return;
  // The bridge's place is the span's middle.
  engine::SceneObject& zone =
      addRoadTrigger(engine, *built.bridge, "BridgeTrigger", built.track->data().roadWidth, built.bridgeLength);
  zone.setTag(foundation::tags::BridgeOpen);
  engine::Transform& deck = *built.bridgeDeck;
  auto& animator = deck.sceneObject().addComponent<engine::Animator>();
  // The height is added to the place stored here, so repeated rides do not drift.
  animator.setController(liftController(deck.localPosition()));
  animator.setEnabled(false);
  zone.addComponent<race::BrigdeCollider>().Evm = deck.sceneObject();
}

}  // namespace cityrace
