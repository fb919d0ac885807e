// After the race, the self-play goes on through every other screen a player reaches by taps from
// the main menu: the showroom, a race of the kit (left by its pause menu), the dashboard, the
// settings from the garage, and the launcher's lobby by the multiplayer path, back to the dashboard.
#include "SelfPlaySteps.h"
#include "TapThroughStep.h"
#include "content/scenes/SceneBuilders.h"
#include "foundation/SceneCatalogue.h"
#include "platform/engine/Engine.h"

namespace app {

namespace {

namespace scenes = foundation::scenes;

// The main menu's choosers slide in before their buttons are in reach.
constexpr int slideInFrames = 60;

// Any scene but the main menu: the kit's race scenes are named after their track files.
std::function<bool(SelfPlayContext&)> leftTheMainMenu() {
  return [](SelfPlayContext& context) { return context.engine.scenes().activeScene().name() != scenes::MainManu; };
}

}  // namespace

std::vector<SelfPlayStep> menuTourSteps() {
  return {
      tapThroughStep("the showroom", {{"Canvas/MainMenu/Showroom"}}, sceneIs(content::showroomSceneName)),
      tapThroughStep("back to the main menu", {{"Canvas/Back"}}, sceneIs(scenes::MainManu)),
      tapThroughStep("a race of the kit from the main menu",
                     {{"Canvas/MainMenu/StartGame"}, {"Canvas/TrackSelect/Select", slideInFrames},
                      {"Canvas/CarSelect/Select", slideInFrames}},
                     leftTheMainMenu()),
      tapThroughStep("the kit race's pause menu, out to the main menu",
                     {{"Canvas/PausePanel/PauseButton", slideInFrames}, {"Canvas/PausePanel/PauseMenu/Exit", 2}},
                     sceneIs(scenes::MainManu)),
      tapThroughStep("the dashboard", {{"Canvas/MainMenu/Dashboard"}}, sceneIs(scenes::Dashboard)),
      tapThroughStep("the garage", {{"Canvas/Dashboard/SinglePlayer"}}, sceneIs(scenes::vehicleSelection)),
      tapThroughStep("the settings from the garage", {{"Canvas/Setting"}}, sceneIs(scenes::Setting)),
      tapThroughStep("back to the garage", {{"SettingsPanel/Back"}}, sceneIs(scenes::vehicleSelection)),
      tapThroughStep("back to the dashboard", {{"Canvas/Back", slideInFrames}}, sceneIs(scenes::Dashboard)),
      tapThroughStep("multiplayer: the garage", {{"Canvas/Dashboard/Multiplayer"}}, sceneIs(scenes::vehicleSelection)),
      tapThroughStep("multiplayer: the track screen", {{"Canvas/Play", slideInFrames}}, sceneIs(scenes::track)),
      tapThroughStep("multiplayer: Baltimore track 1 opens the launcher's lobby",
                     {{"Canvas/Cities/Viewport/Content/0", 2}, {"Canvas/Baltimore/Viewport/Content/0", 2}, {"Canvas/Play"}},
                     sceneIs("Lobby")),
      // The lobby's title menu opens once the room service has let the player in.
      tapThroughStep("out of the lobby to the dashboard", {{"Canvas/Title/Back"}}, sceneIs(scenes::Dashboard)),
  };
}

}  // namespace app
