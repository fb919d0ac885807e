/*
 * Assembles the interface and cameras of a race scene by calling the panel builders in turn, and
 * returns what they made in one RaceHud. The order matters: children are found by index, and later
 * steps use earlier results, such as the countdown that the start line fills with lamps.
 */
#include "content/city-race/hud/RaceHud.h"

#include "content/city-race/hud/HudPanels.h"
#include "content/city-race/hud/HudWidgets.h"
#include "content/scenes/UiBuilders.h"
#include "foundation/SceneObjectNames.h"
#include "menus/Window.h"
#include "menus/WindowsController.h"
#include "platform/engine/Engine.h"
#include "race/CountdownController.h"
#include "race/hud/ResumeController.h"

namespace cityrace {

RaceHud buildRaceHud(engine::Engine& engine, const RaceHudSetup& setup) {
  RaceHud handles;
  engine::SceneObject& spills = engine.createObject(foundation::objectNames::Controller);
  handles.controller = spills;

  engine::SceneObject& canvas = content::addCanvas(spills.scene());
  handles.canvas = canvas;
  // The pop-up's handlers; a settings panel they show stands at the screen's origin.
  auto& handlers = canvas.addComponent<race::ResumeController>();
  // Has to run before the display layer is added: its four panels become children 0 to 3 of the
  // canvas, which leaves index 4 for the display.
  hud::addStagePanels(canvas, setup);
  engine::SceneObject& display = hud::addLayer(canvas, "Hud", false);
  handles.hud = display;
  hud::addRaceInfo(display, handles);
  hud::addGauges(display);
  hud::addDrivingControls(display);
  hud::addWeapons(display, handles);
  hud::addPauseMenu(display, handlers, handles);
  engine::SceneObject& minimap = hud::addMiniMap(display, setup);
  hud::addPausePopup(display, handlers, handles);

  hud::addStatisticsCanvas(engine, handles);
  race::CountdownController& countdown = hud::addCountdownOverlay(engine, handles);
  hud::addStartLine(engine, setup, countdown, handles);
  countdown.miniMap3DObject = minimap;
  hud::addRaceCameras(engine, setup, handles);
  engine.createObject("Windows").addComponent<menus::WindowsController>();
  return handles;
}

}  // namespace cityrace
