/*
 * Turns a track file into a playable race scene. cityRaceScene loads the track and returns a
 * builder that carries the data, and buildCityRaceScene composes the scene from it. The built
 * track is handed to most placing steps, while the display made midway feeds the cars, the lap
 * behaviours and the arcade. That is why the cars are created before the display but set up only
 * after it.
 */
#include "content/city-race/CityRaceScene.h"

#include "content/city-race/DesertWalkers.h"
#include "content/city-race/LapPlaces.h"
#include "content/city-race/LiftingBridge.h"
#include "content/city-race/RaceCars.h"
#include "content/city-race/arcade/ArcadePlacement.h"
#include "content/city-race/hud/RaceHud.h"
#include "foundation/SceneObjectNames.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/media/Light.h"
#include "platform/kit/AssetFolder.h"
#include "platform/kit/CityStyle.h"
#include "platform/kit/TrackBuilder.h"
#include "platform/kit/TrackData.h"
#include "platform/kit/TrackVisuals.h"
#include "race/effects/CarEffects.h"
#include "race/effects/SkyDome.h"

namespace cityrace {
namespace {

// What a car lands on: the ground, the road pieces and the side streets.
void tagGround(const kit::BuiltTrack& built) {
  engine::Transform& root = built.root->transform();
  if (engine::Transform* ground = root.find("Ground")) ground->sceneObject().setTag(foundation::tags::Ground);
  // The tag goes on the direct children, not on the two parents; a parent that is not found ends
  // its loop at once.
  for (const char* pieces : {"Road", "SideStreets"}) {
    engine::Transform* parent = root.find(pieces);
    for (int i = 0; parent != nullptr && i < parent->childCount(); ++i) {
      parent->child(i)->sceneObject().setTag(foundation::tags::Ground);
    }
  }
}

// Low and warm over the desert, high and white elsewhere; the sky under it matches.
void addSunAndSky(engine::Engine& engine, kit::CityStyle style) {
  engine::SceneObject& sun = engine.createObject("Directional Light");
  const bool desert = style == kit::CityStyle::Desert;
  sun.transform().setEulerAngles({desert ? 35.0f : 55.0f, -40.0f, 0.0f});
  auto& light = sun.addComponent<engine::Light>();
  light.setColor(desert ? engine::Color{1.0f, 0.9f, 0.75f, 1.0f} : engine::Color{1.0f, 0.98f, 0.95f, 1.0f});
  light.setShadows(engine::LightShadows::None);
  raceeffects::SkyLook sky;
  if (desert) sky.horizon = {0.98f, 0.88f, 0.74f, 1.0f};
  // Reads the sun's direction, colour and intensity back from the objects, so the angles and the
  // colour must be set before this call.
  raceeffects::addSkyDome(engine, sun.transform().forward(), glm::vec3(light.color()) * light.intensity(), sky);
}

RaceHudSetup hudSetup(const kit::BuiltTrack& built, const kit::TrackData& track, const std::string& sceneName) {
  RaceHudSetup setup;
  setup.trackName = track.name;
  setup.cityName = kit::cityStyleName(built.style);
  setup.introPath = built.introPath;
  setup.startLine = built.root->transform().find("StartFinish");
  setup.roadWidth = track.roadWidth;
  setup.centreLine = track.wayPoints;
  setup.mapName = sceneName;
  return setup;
}

}  // namespace

// For example, "GamePlay" gives city-tracks/GamePlay.json under the asset folder.
std::filesystem::path cityTrackFile(const std::string& sceneName) {
  return kit::assetFolder() / "city-tracks" / (sceneName + ".json");
}

engine::SceneManager::Builder cityRaceScene(const std::string& sceneName) {
  // The scene looks the walkers up by name while it is built, so they are registered before the
  // builder is handed out.
  registerWalkerTemplates();
  // The track is owned by the lambda, so the returned builder does not depend on anything local to
  // this call.
  return [track = kit::loadTrack(cityTrackFile(sceneName))](engine::Scene& scene) { buildCityRaceScene(scene, track); };
}

void buildCityRaceScene(engine::Scene& scene, const kit::TrackData& track) {
  engine::Engine& engine = scene.engine();
  const kit::BuiltTrack built = kit::buildTrack(engine, track);
  const RaceCars cars = createRaceCars(engine);
  kit::dressTrack(engine, built, track);
  // Comes after building and dressing, so it tags the pieces that are under the parents by then.
  tagGround(built);
  addSunAndSky(engine, built.style);
  engine.createObject("CarEffects").addComponent<raceeffects::CarEffects>();
  const RaceHud hud = buildRaceHud(engine, hudSetup(built, track, scene.name()));
  setUpRaceCars(cars, built, hud);
  placeLapBehaviours(engine, built, hud);
  placeLiftingBridge(engine, built);
  placeDesertWalkers(engine, built);
  placeArcade(engine, built, track, hud);
}

}  // namespace cityrace
