// The curve zones for the self-driving control mode on the road's bends, found from the road's own
// curvature. All left-hand pieces are boxes of one zone object: every zone of a kind shares its
// flag and each turns its vehicle while the flag is up, so one object per piece would turn the car
// once per piece. The right-hand zone only raises its flag, as its kind does.
#include <cmath>
#include <string>

#include "arcade/animation/RotateVechileSteering.h"
#include "arcade/animation/RotateVechileSteeringRight.h"
#include "content/city-race/arcade/ArcadeParts.h"
#include "platform/engine/Engine.h"
#include "platform/kit/CarController.h"
#include "platform/kit/Track.h"
#include "platform/kit/TrackBuilder.h"
#include "platform/kit/TrackPath.h"
#include "platform/physics/BoxCollider.h"
#include "race/GameController.h"

namespace cityrace::arcadeparts {
namespace {

constexpr float sharpestStraight = 1.0f / 80.0f;  // curvature (1/m) from which a stretch is a bend
constexpr float nudgeDegreesPerSecond = 5.0f;
constexpr float zoneHeight = 3.0f;

// The zones steer the player's car, which the race spawns after the track is placed.
class SteerThePlayersCar final : public engine::Behaviour {
 public:
  void update() override {
    kit::CarController* car = race::GameController::PlayerCar();
    if (car == nullptr) return;
    for (arcade::SteeringZone* zone : sceneObject().getComponents<arcade::SteeringZone>()) zone->vehicle = car->sceneObject();
    setEnabled(false);
  }
};

// A square piece as wide as the road covers it across whatever the road's heading, so the boxes
// need no turn of their own.
void addPiece(engine::SceneObject& zone, glm::vec3 at, float side) {
  auto& box = zone.addComponent<physics::BoxCollider>();
  box.isTrigger = true;
  box.center = zone.transform().inverseTransformPoint(at) + glm::vec3{0.0f, zoneHeight * 0.5f, 0.0f};
  box.size = {side, zoneHeight, side};
}

}  // namespace

void placeCurveZones(engine::Engine& engine, const kit::BuiltTrack& built) {
  const kit::TrackPath& path = built.track->path();
  const float side = 2.0f * built.track->halfWidth();
  engine::SceneObject& zones = engine.createObject("CurveZones", &built.root->transform());
  engine::SceneObject& left = engine.createObject("LeftCurveZone", &zones.transform());
  engine::SceneObject& right = engine.createObject("RightCurveZone", &zones.transform());
  left.addComponent<arcade::RotateVechileSteering>().smoth = nudgeDegreesPerSecond;
  right.addComponent<arcade::RotateVechileSteeringRight>().smooth = nudgeDegreesPerSecond;
  for (float along = 0.0f; along < path.length(); along += side * 0.5f) {
    const float curvature = path.curvatureAt(along, side);
    if (std::fabs(curvature) < sharpestStraight) continue;
    addPiece(curvature < 0.0f ? left : right, path.pointAt(along), side);
  }
  left.addComponent<SteerThePlayersCar>();
  right.addComponent<SteerThePlayersCar>();
}

}  // namespace cityrace::arcadeparts
