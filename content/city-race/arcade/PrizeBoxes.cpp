// A prize box at every place of the track's box rows: a cube turning over the road at roof height,
// with a trigger a little larger than itself (a child, so it turns with the box) that shows the
// power reel. The place itself holds the box's return.
#include "arcade/pickups/PrizeboxDestroy.h"
#include "arcade/pickups/prizeboxRoatate.h"
#include "content/city-race/arcade/ArcadeParts.h"
#include "content/city-race/arcade/PrizeBoxRespawn.h"
#include "content/city-race/hud/RaceHud.h"
#include "platform/engine/Engine.h"
#include "platform/engine/media/MeshPrimitives.h"
#include "platform/kit/DrawnMesh.h"
#include "platform/kit/TrackBuilder.h"
#include "platform/physics/BoxCollider.h"

namespace cityrace::arcadeparts {
namespace {

constexpr float boxSize = 1.4f;
constexpr float boxHeight = 1.3f;  // its centre above the road
constexpr float triggerSize = 2.2f;

}  // namespace

void placePrizeBoxes(engine::Engine& engine, const kit::BuiltTrack& built, const RaceHud& hud) {
  const engine::MaterialPtr look = kit::plainMaterial("PrizeBox", {0.2f, 0.55f, 1.0f, 1.0f}, 0.6f);
  for (engine::Transform* place : built.prizeBoxes) {
    engine::SceneObject& box =
        kit::meshChild(engine, *place, "Prizebox", engine::meshes::box(glm::vec3(boxSize)), look);
    box.transform().setLocalPosition({0.0f, boxHeight, 0.0f});
    box.addComponent<arcade::prizeboxRoatate>();
    engine::SceneObject& trigger = engine.createObject("Trigger", &box.transform());
    auto& collider = trigger.addComponent<physics::BoxCollider>();
    collider.isTrigger = true;
    collider.size = glm::vec3(triggerSize);
    trigger.addComponent<arcade::PrizeboxDestroy>().PowerReel = hud.powerReel;
    place->sceneObject().addComponent<PrizeBoxRespawn>().box = box;
  }
}

}  // namespace cityrace::arcadeparts
