/*
 * Gives a built track scene its light, cameras, start gantry and HUD layout. Most of the work
 * attaches to objects that buildRaceHud and buildRaceIntro have made, found by name, so it must
 * run after both; what is not found stays undressed. The two cameras share their sky and clip
 * planes and differ in depth, which puts the intro's picture over the race camera's.
 */
#include "content/kit-race/KitRaceLooks.h"

#include <glm/gtc/matrix_transform.hpp>

#include "content/kit-race/KitHudLayout.h"
#include "content/kit-race/NextCameraKey.h"
#include "menus/DisplayController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/media/Camera.h"
#include "platform/engine/media/Light.h"
#include "platform/engine/media/MeshPrimitives.h"
#include "platform/engine/media/PostProcessVolume.h"
#include "platform/kit/DrawnMesh.h"
#include "platform/kit/MeshBatch.h"
#include "platform/kit/RaceCamera.h"
#include "platform/kit/TrackBuilder.h"
#include "platform/kit/TrackData.h"
#include "platform/kit/TrackLooks.h"
#include "platform/kit/TrackVisuals.h"

namespace kitrace {
namespace {

constexpr float kFarPlane = 3000.0f;  // the drawn ground reaches far beyond the circuit
constexpr float kGantryHeight = 6.5f;

// Depth sets the drawing order: the camera with the higher value draws later, over the others.
void setUpCamera(engine::Camera& camera, float depth) {
  camera.setBackgroundColor(kit::trackLooks::sky);
  camera.setClipPlanes(0.3f, kFarPlane);
  camera.setDepth(depth);
}

void addSun(engine::Engine& engine) {
  engine::SceneObject& sun = engine.createObject("Directional Light");
  sun.transform().setEulerAngles({50.0f, -30.0f, 0.0f});
  auto& light = sun.addComponent<engine::Light>();
  light.setColor({1.0f, 0.98f, 0.94f, 1.0f});
  light.setShadows(engine::LightShadows::None);
}

void addRaceCamera(engine::Engine& engine, const kit::BuiltTrack& built) {
  engine::SceneObject& object = engine.createObject(raceCameraName);
  object.setTag("MainCamera");
  setUpCamera(object.addComponent<engine::Camera>(), 0.0f);
  object.addComponent<kit::RaceCamera>();
  // Has to sit on the same object as the RaceCamera above, because it looks for that component
  // beside itself.
  object.addComponent<NextCameraKey>();
  // The display settings' colour grading, applied when the race starts.
  object.addComponent<engine::PostProcessVolume>();
  object.addComponent<menus::DisplayController>();
  // The opening view stands 7 behind the first grid slot and 2.5 above it, looking at the slot. A
  // track without slots leaves the camera at its default pose.
  if (!built.gridSlots.empty()) {
    const engine::Transform& first = *built.gridSlots.front();
    object.transform().setPosition(first.position() - first.forward() * 7.0f + glm::vec3(0.0f, 2.5f, 0.0f));
    object.transform().lookAt(first.position());
  }
}

// Posts beyond the barriers on both sides, a beam across, and the lamps the countdown lights.
void dressStartLights(engine::Engine& engine, const kit::BuiltTrack& built, const kit::TrackData& track) {
  engine::SceneObject* lights = engine.find("misc1 startlights1");
  const engine::Transform* line = built.root != nullptr ? built.root->transform().find("StartFinish") : nullptr;
  if (lights == nullptr || line == nullptr) return;
  // Takes over the line's pose, so everything below can be placed in local terms: x across the
  // road, y up, zero on the line.
  lights->transform().setPositionAndRotation(line->position(), line->rotation());
  const kit::TrackEdges& edges = track.edges;
  const float half = 0.5f * track.roadWidth;
  // Half the road, plus kerb and run-off where the track has kerbs, plus the barrier and 0.6 to
  // spare. A 12 wide road with a kerb of 1, run-off of 4 and barrier of 0.4 gives 6 + 1 + 4 + 0.4
  // + 0.6 = 12; without kerbs it gives 7.
  const float reach = (edges.kind == kit::EdgeKind::Kerbs ? half + edges.kerbWidth + edges.runoff : half) + edges.thickness + 0.6f;
  if (engine::Transform* gantry = lights->transform().find("Gantry")) {
    static const engine::MeshPtr unit = engine::meshes::box();
    kit::MeshBatch frame;
    for (const float side : {-1.0f, 1.0f}) {
      // The box is scaled first and moved afterwards; its centre at half the height, 3.25, makes
      // the post stand from 0 to 6.5.
      frame.add(*unit, glm::scale(glm::translate(glm::mat4(1.0f), {side * reach, 0.5f * kGantryHeight, 0.0f}),
                                  {0.5f, kGantryHeight, 0.5f}));
    }
    // The extra 0.5 is half a post's width at either end, so the beam ends flush with the posts'
    // outer faces.
    frame.add(*unit, glm::scale(glm::translate(glm::mat4(1.0f), {0.0f, kGantryHeight, 0.0f}), {2.0f * reach + 0.5f, 0.7f, 0.6f}));
    kit::showMesh(gantry->sceneObject(), frame.build("Gantry"), kit::plainMaterial("Gantry", {0.25f, 0.26f, 0.3f, 1.0f}, 0.4f));
  }
  const struct {
    const char* path;
    engine::Color colour;
    float x;
  } lamps[] = {{"Lamps/Red", {1.0f, 0.1f, 0.05f, 1.0f}, -1.3f},
               {"Lamps/Orange", {1.0f, 0.55f, 0.0f, 1.0f}, 0.0f},
               {"Lamps/Green", {0.1f, 1.0f, 0.2f, 1.0f}, 1.3f}};
  const engine::MeshPtr lamp = engine::meshes::box({1.0f, 1.0f, 0.4f});
  for (const auto& each : lamps) {
    engine::Transform* object = lights->transform().find(each.path);
    if (object == nullptr) continue;
    // At 5.6 a lamp of height 1 reaches up to 6.1, just under the beam, whose lower face is at
    // 6.15. The x steps of 1.3 leave 0.3 between lamps.
    object->setLocalPosition({each.x, kGantryHeight - 0.9f, 0.0f});
    kit::showMesh(object->sceneObject(), lamp, kit::plainMaterial(each.path, each.colour, 0.9f));
  }
}

}  // namespace

void dressTrackScene(engine::Engine& engine, const kit::BuiltTrack& built, const kit::TrackData& track) {
  kit::dressTrack(engine, built, track);
  addSun(engine);
  addRaceCamera(engine, built);
  // The intro camera exists only if buildRaceIntro has run; without it the race camera is the one
  // set up here.
  if (engine::SceneObject* intro = engine.find("Camera")) {
    if (auto* camera = intro->getComponent<engine::Camera>()) setUpCamera(*camera, 1.0f);
  }
  dressStartLights(engine, built, track);
  layOutRaceHud(engine);
}

}  // namespace kitrace
