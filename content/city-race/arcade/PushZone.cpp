// The push zone: the zone pushes along the world's z axis whatever the road does, so it stands
// across the middle of the longest stretch of road that runs that way, where the push is a boost.
#include <cmath>

#include "arcade/animation/PushVehicleControllerHalf.h"
#include "content/city-race/arcade/ArcadeParts.h"
#include "platform/engine/Engine.h"
#include "platform/kit/Track.h"
#include "platform/kit/TrackBuilder.h"
#include "platform/kit/TrackPath.h"
#include "platform/physics/BoxCollider.h"

namespace cityrace::arcadeparts {
namespace {

constexpr float step = 2.0f;             // metres between the road's samples
constexpr float widestTurn = 0.94f;      // cosine of the heading's largest angle to +z (20 degrees)
constexpr int pushAcceleration = 100;   // m/s² for one physics step: about 2 m/s more
constexpr float zoneDepth = 2.0f;
constexpr float zoneHeight = 3.0f;

}  // namespace

void placePushZone(engine::Engine& engine, const kit::BuiltTrack& built) {
  const kit::TrackPath& path = built.track->path();
  float bestStart = 0.0f, bestLength = 0.0f, runStart = -1.0f;
  // Twice round, so a stretch over the start of the loop is seen whole.
  for (float along = 0.0f; along < 2.0f * path.length(); along += step) {
    if (path.tangentAt(along).z >= widestTurn) {
      if (runStart < 0.0f) runStart = along;
      if (along - runStart > bestLength && along - runStart < path.length()) {
        bestStart = runStart;
        bestLength = along - runStart;
      }
    } else {
      runStart = -1.0f;
    }
  }
  if (bestLength <= 0.0f) return;  // no road runs that way
  const float middle = bestStart + bestLength * 0.5f;
  engine::SceneObject& zone = engine.createObject("PushZone", &built.root->transform());
  zone.transform().setPosition(path.pointAt(middle));
  auto& box = zone.addComponent<physics::BoxCollider>();
  box.isTrigger = true;
  box.center = {0.0f, zoneHeight * 0.5f, 0.0f};
  box.size = {2.0f * built.track->halfWidth(), zoneHeight, zoneDepth};
  zone.addComponent<arcade::PushVehicleControllerHalf>().forceamount = pushAcceleration;
}

}  // namespace cityrace::arcadeparts
