/*
 * Builds the race information at the left of the display, with the lap count and race time above a
 * list of lap times, and a hidden banner for a completed lap. The texts that change start with a
 * placeholder and are stored in the handles for the code that updates them. The race time differs:
 * its label carries a race::Timer, and the handles keep that timer instead of the text.
 */
#include <string>

#include "content/city-race/hud/HudPanels.h"
#include "content/city-race/hud/HudWidgets.h"
#include "foundation/SceneObjectNames.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Text.h"
#include "race/laps/LapController.h"
#include "race/laps/Timer.h"

namespace cityrace::hud {
namespace {

constexpr float rowHeight = 32.0f;

// A caption at the left of a pane's row and its value at the right; returns the value.
engine::ui::Text& addRow(engine::SceneObject& pane, const std::string& name, const std::string& caption,
                         const std::string& value, float y) {
  // Measured from the pane's middle, the caption spans -145 to 5 and the value 5 to 145. The
  // columns meet without overlapping and leave 5 free at each side of a 300 wide pane.
  addLabel(pane, name + "Caption", caption, {-70.0f, y}, {150.0f, rowHeight}, 20, colours::caption);
  return addLabel(pane, name, value, {75.0f, y}, {140.0f, rowHeight}, 24);
}

}  // namespace

void addRaceInfo(engine::SceneObject& display, RaceHud& handles) {
  engine::SceneObject& race = addPane(display, "RaceInfo", {0.0f, 1.0f}, {16.0f, -16.0f}, {300.0f, 120.0f});
  addLabel(race, "LapCaption", "LAP", {-105.0f, 25.0f}, {80.0f, 40.0f}, 24, colours::caption);
  handles.lapCount = addLabel(race, foundation::objectNames::LapCountText, "0", {-20.0f, 25.0f}, {80.0f, 60.0f}, 48,
                              colours::accent);
  addLabel(race, "LapTotal", "/ " + std::to_string(race::LapController::lapsToFinish), {45.0f, 25.0f}, {70.0f, 50.0f}, 30);
  addLabel(race, "TimeCaption", "TIME", {-105.0f, -30.0f}, {80.0f, 36.0f}, 22, colours::caption);
  engine::ui::Text& raceTime = addLabel(race, "RaceTime", "00 : 00 : 00", {40.0f, -30.0f}, {200.0f, 40.0f}, 28);
  // The race time starts at 0 with the display (the countdown's release shows it).
  auto& timer = raceTime.sceneObject().addComponent<race::Timer>();
  timer.timeRemaining = 0.0f;
  timer.timeText = raceTime;
  handles.raceTimer = timer;

  // The pane above ends 136 below the top edge, 16 of offset and 120 of height, so starting at 148
  // leaves a gap of 12.
  engine::SceneObject& laps = addPane(display, "LapTimes", {0.0f, 1.0f}, {16.0f, -148.0f}, {300.0f, 176.0f});
  // The five row centres run from 64 down to -64. With rows 32 high that fills 160 of the pane's
  // 176 and leaves 8 at the top and bottom.
  handles.lapTime = addRow(laps, "LapTime", "THIS LAP", "00:00", 2.0f * rowHeight);
  handles.lap1Time = addRow(laps, "Lap1Time", "LAP 1", "--:--", rowHeight);
  handles.lap2Time = addRow(laps, "Lap2Time", "LAP 2", "--:--", 0.0f);
  handles.lap3Time = addRow(laps, "Lap3Time", "LAP 3", "--:--", -rowHeight);
  handles.displayLap = addRow(laps, "LapsDone", "LAPS DONE", "0", -2.0f * rowHeight);

  engine::SceneObject& banner = addPane(display, "LapBanner", {0.5f, 1.0f}, {0.0f, -120.0f}, {520.0f, 90.0f});
  addLabel(banner, "Text", "LAP COMPLETE", {0.0f, 0.0f}, {500.0f, 80.0f}, 48, colours::accent);
  banner.setActive(false);
  handles.lapBanner = banner;
}

}  // namespace cityrace::hud
