#pragma once
// The UI and camera objects of a city race scene, under the names and child indices the race's
// behaviours find them by, and the handles the track side and the car spawner wire up.
//
//   "Canvas"                 0 the intro panel (its animator fades it on "HiddenEffect"),
//                            1 the track label, 2 the race-finished panel, 3 the get-ready banner
//                            shown for a second after the intro, 4 the heads-up display: hidden
//                            until the countdown releases the race
//   "OverlayCanvas"          carries the start sound; 0 the countdown, shown when the intro ends
//   "DriftStatisticsCanvas"  0 the live ranking, 1 the end-of-race panel with every car's row
//   "PauseMenuCanvas"        the window pause menu (Escape, button 7 of the first game controller,
//                            the HUD's menu button) over its blocker
//   "MainCamera_Back"        the race camera: the main camera, kit::RaceCamera, the audio listener
//   "Camera"                 the intro's fly-by along the track's intro path
//   "Bat_Traffic"            the marshal at the line: an animator (off until the release), 0 the figure
//   "misc1 startlights1"     the start lights beside the line: 1 the lamps the countdown lights
//   "Controller"             the parent of dropped oil spills
//   "Windows", "EventSystem" the window stack and the pointer routing of the scene
//
// The heads-up display holds the race Timer, "LapCountText", the lap line's texts and banner, the
// gauges, the control-mode switch with its panels and the kit's control panels, the weapon and
// power buttons ("PowerReel", hidden, holds the power buttons as its reels' symbols), the look-back
// button, the camera and car-reset buttons, the menu button, the pause button with its pop-up and
// the minimap (the countdown's "miniMap3DObject").
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/engine/Ref.h"
#include "platform/engine/ui/Sprite.h"

namespace engine {
class Engine;
class SceneObject;
class Transform;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

namespace race {
class CountdownController;
class InGameMenu;
class Timer;
}  // namespace race

namespace cityrace {

struct RaceHudSetup {
  std::string trackName;  // shown over the intro and on the track label
  std::string cityName;   // shown under the track's name
  // The intro camera's way points in flying order: the track's BuiltTrack::introPath. With fewer
  // than two the camera rises above the start line instead.
  std::vector<engine::Transform*> introPath;
  // The track's "StartFinish": the start lights and the marshal stand beside the road there.
  const engine::Transform* startLine = nullptr;
  float roadWidth = 12.0f;   // metres; the lights and the marshal stand beyond its edges
  float introSeconds = 6.0f;  // the fly-by's play time
  // The track's centre line for the minimap, and the name its picture is kept under.
  std::vector<glm::vec3> centreLine;
  std::string mapName;
};

struct RaceHud {
  engine::Ref<engine::SceneObject> canvas;                 // "Canvas"
  engine::Ref<engine::SceneObject> hud;                    // child 4 of "Canvas"
  engine::Ref<engine::SceneObject> overlayCanvas;          // "OverlayCanvas"
  engine::Ref<engine::SceneObject> driftStatisticsCanvas;  // "DriftStatisticsCanvas"
  engine::Ref<race::CountdownController> countdown;
  engine::Ref<race::InGameMenu> inGameMenu;
  engine::Ref<race::Timer> raceTimer;

  // The lap line's LapController fields: DisplayLap, timeText, Lap1Timer .. Lap3Timer, LapBat.
  engine::Ref<engine::ui::Text> displayLap;
  engine::Ref<engine::ui::Text> lapTime;
  engine::Ref<engine::ui::Text> lap1Time;
  engine::Ref<engine::ui::Text> lap2Time;
  engine::Ref<engine::ui::Text> lap3Time;
  engine::Ref<engine::SceneObject> lapBanner;
  engine::Ref<engine::ui::Text> lapCount;  // "LapCountText"

  // The car spawner's fields of the same names.
  engine::Ref<engine::ui::Button> BulletFire;
  engine::Ref<engine::ui::Button> MissileFire;
  engine::Ref<engine::ui::Button> LightBolt;
  engine::Ref<engine::ui::Button> LightBolt1;
  engine::Ref<engine::ui::Button> LightBolt2;
  engine::Ref<engine::ui::Button> Nos;
  engine::Ref<engine::ui::Button> oilSpillButton;
  engine::Ref<engine::ui::Button> shield;
  engine::Ref<engine::ui::Button> Gosht;
  engine::Ref<engine::ui::Text> missileNotificationText;
  engine::Ref<engine::SceneObject> Playbutton;  // the pause button's object, with its image
  engine::ui::SpritePtr playIcon;               // on the pause button while paused
  engine::ui::SpritePtr pauseIcon;              // while running
  engine::Ref<engine::SceneObject> CameraTarget;  // "MainCamera_Back"

  // The pause button and its pop-up: bind the button's click to the spawner's OnBack(pausePopup)
  // and the pop-up's close button to OnCross(pausePopup). The pop-up's resume, settings and leave
  // buttons are wired already (ResumeController); resuming there restarts the clock without the
  // spawner, so bind resumeButton to set the spawner's Ispause as well, or the next press of the
  // pause button would only resume a running game.
  engine::Ref<engine::ui::Button> pauseButton;
  engine::Ref<engine::SceneObject> pausePopup;
  engine::Ref<engine::ui::Button> pausePopupClose;
  engine::Ref<engine::ui::Button> resumeButton;

  engine::Ref<engine::SceneObject> powerReel;   // "PowerReel"
  engine::Ref<engine::SceneObject> controller;  // "Controller"
  engine::Ref<engine::SceneObject> introCamera;  // "Camera"
  engine::Ref<engine::SceneObject> startLights;  // "misc1 startlights1"
  engine::Ref<engine::SceneObject> marshal;      // "Bat_Traffic"
};

// Builds into the scene being built (call it from a scene's builder).
RaceHud buildRaceHud(engine::Engine& engine, const RaceHudSetup& setup);

}  // namespace cityrace
