// The scene catalogue of the build: build index, name, builder. Indices 0-5, 7 and 10-17 are the ones
// the game's code relies on; the other named scenes take the free indices. The race scenes read
// their track files here, so a missing or malformed one stops the program at start (kit::DataError).
#include "content/scenes/SceneRegistration.h"

#include <functional>
#include <string>
#include <vector>

#include "content/city-race/CityRaceScene.h"
#include "content/pictures/GamePictures.h"
#include "content/scenes/SceneBuilders.h"
#include "foundation/SceneCatalogue.h"
#include "menus/SceneMusic.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"

namespace content {

namespace {

struct SceneEntry {
  int buildIndex;
  std::string name;
  engine::SceneManager::Builder builder;
};

std::vector<SceneEntry> catalogue() {
  namespace s = foundation::scenes;
  return {
      {s::Splash, "Splash", buildSplashScene},
      {s::SignIn, s::LoginScreen, buildSignInScene},
      {s::DashboardIndex, s::Dashboard, buildDashboardScene},
      {s::TrackScreenPlay, "Lobby", buildLobbyScene},
      {s::Garage, s::vehicleSelection, buildGarageScene},
      {s::TrackSelection, s::track, buildTrackSelectionScene},
      {6, s::MainManu, buildMainMenuScene},
      {7, s::GamePlay, cityrace::cityRaceScene(s::GamePlay)},
      {8, s::Setting, buildSettingScene},
      {9, s::LeaderBoard, buildLeaderBoardScene},
      {10, s::GamePlay2, cityrace::cityRaceScene(s::GamePlay2)},
      {11, s::GamePlay3, cityrace::cityRaceScene(s::GamePlay3)},
      {12, s::GamePlay4, cityrace::cityRaceScene(s::GamePlay4)},
      {13, s::GamePlay5, cityrace::cityRaceScene(s::GamePlay5)},
      {14, s::GamePlay6, cityrace::cityRaceScene(s::GamePlay6)},
      {15, s::GamePlay7, cityrace::cityRaceScene(s::GamePlay7)},
      {16, s::Desert0, cityrace::cityRaceScene(s::Desert0)},
      {17, s::NewYork, cityrace::cityRaceScene(s::NewYork)},
      {18, s::GamePlay8, cityrace::cityRaceScene(s::GamePlay8)},
  };
}

// The races sit at the first race index and from index 10 on; the results have their own music and
// every other screen the menus'.
menus::MusicKind musicOf(const SceneEntry& entry) {
  namespace s = foundation::scenes;
  if (entry.name == s::LeaderBoard) return menus::MusicKind::Results;
  if (entry.buildIndex == s::firstRaceIndex || entry.buildIndex >= 10) return menus::MusicKind::Race;
  return menus::MusicKind::Menus;
}

engine::SceneManager::Builder withMusic(menus::MusicKind kind, engine::SceneManager::Builder builder) {
  return [kind, builder = std::move(builder)](engine::Scene& scene) {
    builder(scene);
    menus::addSceneMusic(scene.engine(), kind);
  };
}

}  // namespace

void registerScenes(engine::SceneManager& scenes) {
  registerLobbyTemplates();
  pictures::registerGamePictures();
  for (SceneEntry& entry : catalogue()) {
    const menus::MusicKind music = musicOf(entry);
    scenes.registerScene(entry.buildIndex, std::move(entry.name), withMusic(music, std::move(entry.builder)));
  }
}

void registerShowroomScene(engine::SceneManager& scenes) {
  int index = 0;
  while (scenes.hasScene(index)) ++index;
  scenes.registerScene(index, showroomSceneName, withMusic(menus::MusicKind::Menus, buildShowroomScene));
}

}  // namespace content
