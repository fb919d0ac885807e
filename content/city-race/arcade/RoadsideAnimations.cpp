// A parked car beside the road at the start of every coin line, which spins once on the spot when
// the player drives past: its trigger reaches across the road.
#include "arcade/animation/vechileRotate.h"
#include "content/city-race/arcade/ArcadeParts.h"
#include "content/city-race/arcade/TrafficLooks.h"
#include "platform/engine/Engine.h"
#include "platform/kit/TrackBuilder.h"
#include "platform/physics/BoxCollider.h"

namespace cityrace::arcadeparts {
namespace {

constexpr float besideTheRoad = 3.0f;  // metres beyond the road's edge

}  // namespace

void placeRoadsideAnimations(engine::Engine& engine, const kit::BuiltTrack& built, float roadWidth) {
  engine::SceneObject& roadside = engine.createObject("RoadsideAnimations", &built.root->transform());
  const float reach = roadWidth * 0.5f + besideTheRoad;
  for (std::size_t i = 0; i < built.coinLines.size(); ++i) {
    if (built.coinLines[i].empty()) continue;
    const engine::Transform& start = *built.coinLines[i].front();
    const glm::vec3 spot = start.position() + start.right() * reach;
    engine::SceneObject& car =
        buildTrafficVehicle(engine, &roadside.transform(), "ParkedCar " + std::to_string(i), TrafficLook::Sedan, false);
    car.transform().setPosition(spot);
    car.transform().setRotation(start.rotation());
    engine::SceneObject& zone = engine.createObject("SpinZone " + std::to_string(i), &roadside.transform());
    zone.transform().setPosition(start.position());
    zone.transform().setRotation(start.rotation());
    auto& trigger = zone.addComponent<physics::BoxCollider>();
    trigger.isTrigger = true;
    trigger.size = {2.0f * reach, 3.0f, 2.0f};
    zone.addComponent<arcade::vechileRotate>().vechile = car;
  }
}

}  // namespace cityrace::arcadeparts
