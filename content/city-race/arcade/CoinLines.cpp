// A coin at every place of the track's coin lines: an upright gold disc at bonnet height turning
// about its vertical axis, with a round trigger. The pick-up sound sits on the line, the coins'
// parent, so it plays on after the coin is gone.
#include <memory>

#include <glm/gtc/quaternion.hpp>

#include "arcade/pickups/CoinRotation.h"
#include "arcade/pickups/DestroyCoin.h"
#include "content/city-race/arcade/ArcadeParts.h"
#include "platform/engine/Engine.h"
#include "platform/engine/media/AudioClip.h"
#include "platform/engine/media/AudioSource.h"
#include "platform/engine/media/MeshPrimitives.h"
#include "platform/kit/DrawnMesh.h"
#include "platform/kit/TrackBuilder.h"
#include "platform/physics/SphereCollider.h"

namespace cityrace::arcadeparts {
namespace {

constexpr float coinRadius = 0.6f;
constexpr float coinHeight = 1.0f;  // its centre above the road
constexpr float triggerRadius = 1.2f;
constexpr const char* pickUpClip = "coin pick-up";
constexpr float pickUpSeconds = 0.4f;

void addPickUpSound(engine::SceneObject& line) {
  if (line.getComponent<engine::AudioSource>() != nullptr) return;
  auto& sound = line.addComponent<engine::AudioSource>();
  sound.setClip(std::make_shared<engine::AudioClip>(pickUpClip, pickUpSeconds));
}

}  // namespace

void placeCoinLines(engine::Engine& engine, const kit::BuiltTrack& built) {
  const engine::MaterialPtr gold = kit::plainMaterial("Coin", {1.0f, 0.8f, 0.15f, 1.0f}, 0.8f);
  // Twelve sides read as round at the speed a coin is passed, in half the default's triangles.
  const engine::MeshPtr disc = engine::meshes::cylinder(coinRadius, 0.12f, 12);
  for (const std::vector<engine::Transform*>& line : built.coinLines) {
    for (engine::Transform* place : line) {
      if (engine::Transform* parent = place->parent()) addPickUpSound(parent->sceneObject());
      engine::SceneObject& coin = place->sceneObject();
      engine::SceneObject& face = kit::meshChild(engine, *place, "Face", disc, gold);
      face.transform().setLocalPosition({0.0f, coinHeight, 0.0f});
      face.transform().setLocalEulerAngles({90.0f, 0.0f, 0.0f});  // the disc stands up, facing the driver
      auto& trigger = coin.addComponent<physics::SphereCollider>();
      trigger.isTrigger = true;
      trigger.radius = triggerRadius;
      trigger.center = {0.0f, coinHeight, 0.0f};
      coin.addComponent<arcade::CoinRotation>();
      coin.addComponent<arcade::DestroyCoin>();
    }
  }
}

}  // namespace cityrace::arcadeparts
