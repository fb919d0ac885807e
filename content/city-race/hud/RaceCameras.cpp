#include "content/city-race/hud/HudPanels.h"
#include "content/kit-race/NextCameraKey.h"
#include "menus/DisplayController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/camerapath/CameraPath.h"
#include "platform/engine/media/AudioListener.h"
#include "platform/engine/media/Camera.h"
#include "platform/engine/media/PostProcessVolume.h"
#include "platform/kit/RaceCamera.h"
#include "platform/kit/TrackLooks.h"
#include "race/RaceIntro.h"
#include "race/hud/ResumeController.h"

namespace cityrace::hud {
namespace {

constexpr float farPlane = 3000.0f;  // the drawn ground reaches far beyond the circuit
// Each intro way point looks this far ahead along its heading and this far down.
constexpr float introLookAhead = 30.0f;
constexpr float introLookDown = 12.0f;

void setUpCamera(engine::Camera& camera, float depth) {
  camera.setBackgroundColor(kit::trackLooks::sky);
  camera.setClipPlanes(0.3f, farPlane);
  camera.setDepth(depth);
}

// The fly-by along the track's way points, or a rise above the start line when it has too few.
std::vector<engine::CameraWayPoint> introWayPoints(const RaceHudSetup& setup) {
  std::vector<engine::CameraWayPoint> points;
  if (setup.introPath.size() >= 2) {
    for (const engine::Transform* point : setup.introPath) {
      const glm::vec3 at = point->position();
      points.push_back({at, at + point->forward() * introLookAhead - glm::vec3(0.0f, introLookDown, 0.0f)});
    }
    return points;
  }
  const glm::vec3 line = setup.startLine != nullptr ? setup.startLine->position() : glm::vec3(0.0f);
  const glm::vec3 ahead = setup.startLine != nullptr ? setup.startLine->forward() : glm::vec3(0.0f, 0.0f, 1.0f);
  points.push_back({line - ahead * 20.0f + glm::vec3(0.0f, 6.0f, 0.0f), line});
  points.push_back({line - ahead * 8.0f + glm::vec3(0.0f, 30.0f, 0.0f), line});
  return points;
}

}  // namespace

void addRaceCameras(engine::Engine& engine, const RaceHudSetup& setup, RaceHud& handles) {
  engine::SceneObject& race = engine.createObject(race::ResumeController::listenerObjectName);
  race.setTag("MainCamera");
  setUpCamera(race.addComponent<engine::Camera>(), 0.0f);
  race.addComponent<kit::RaceCamera>();
  race.addComponent<kitrace::NextCameraKey>();
  race.addComponent<engine::AudioListener>();
  // The display settings' colour grading, applied when the race starts.
  race.addComponent<engine::PostProcessVolume>();
  race.addComponent<menus::DisplayController>();
  if (setup.startLine != nullptr) {
    race.transform().setPosition(setup.startLine->position() - setup.startLine->forward() * 12.0f + glm::vec3(0.0f, 4.0f, 0.0f));
    race.transform().lookAt(setup.startLine->position());
  }
  handles.CameraTarget = race;

  // Drawn over the race camera until the intro hides it.
  engine::SceneObject& intro = engine.createObject("Camera");
  setUpCamera(intro.addComponent<engine::Camera>(), 1.0f);
  auto& flyBy = intro.addComponent<engine::CameraPath>();
  flyBy.playTime = setup.introSeconds;
  flyBy.wayPoints = introWayPoints(setup);
  handles.introCamera = intro;
  // Not on the camera: the intro's last steps run after the camera is hidden.
  engine.createObject("RaceIntro").addComponent<race::RaceIntro>().flyBy = flyBy;
}

}  // namespace cityrace::hud
