#pragma once
// The pieces buildRaceHud assembles, one file each. Each adds its objects under the parent it is
// given (or at the scene's root) and fills the handles it makes.
#include "content/city-race/hud/RaceHud.h"

namespace race {
class CountdownController;
class ResumeController;
}  // namespace race

namespace cityrace::hud {

// Children 0 to 3 of "Canvas": the intro panel, the track label, the race-finished panel and the
// get-ready banner.
void addStagePanels(engine::SceneObject& canvas, const RaceHudSetup& setup);

// Parts of the heads-up display (child 4 of "Canvas").
void addRaceInfo(engine::SceneObject& display, RaceHud& handles);
void addGauges(engine::SceneObject& display);
void addDrivingControls(engine::SceneObject& display);
void addWeapons(engine::SceneObject& display, RaceHud& handles);
// The menu, camera and car-reset buttons on the display and the window pause menu over its own
// canvas; its settings window opens the settings panel through the pop-up's handlers.
void addPauseMenu(engine::SceneObject& display, race::ResumeController& handlers, RaceHud& handles);
// The pause button and the pop-up it opens, above everything else of the display.
void addPausePopup(engine::SceneObject& display, race::ResumeController& handlers, RaceHud& handles);
// A click shows a copy of the settings panel template over the race.
void bindSettingsButton(const engine::Ref<engine::ui::Button>& button, race::ResumeController& handlers);

// The kit's on-screen control panels, each inside the game's mode panel it stands for.
void addKitControlPanels(engine::SceneObject& manual, engine::SceneObject& tilt, engine::SceneObject& steering);

// The minimap on the display, hidden: the countdown's miniMap3DObject, shown as it starts.
engine::SceneObject& addMiniMap(engine::SceneObject& display, const RaceHudSetup& setup);

// "DriftStatisticsCanvas".
void addStatisticsCanvas(engine::Engine& engine, RaceHud& handles);
// "misc1 startlights1" and "Bat_Traffic" beside the line; the countdown gets the lamps.
void addStartLine(engine::Engine& engine, const RaceHudSetup& setup, race::CountdownController& countdown,
                  RaceHud& handles);
// "OverlayCanvas" with the countdown.
race::CountdownController& addCountdownOverlay(engine::Engine& engine, RaceHud& handles);
// "MainCamera_Back" and the intro's "Camera" with its steps.
void addRaceCameras(engine::Engine& engine, const RaceHudSetup& setup, RaceHud& handles);

}  // namespace cityrace::hud
