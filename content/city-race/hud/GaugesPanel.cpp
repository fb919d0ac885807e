#include <string>

#include "content/city-race/hud/HudPanels.h"
#include "content/city-race/hud/HudWidgets.h"
#include "content/scenes/UiBuilders.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "race/hud/CarStateUI.h"
#include "race/hud/SpeedoMeterManager.h"
#include "race/hud/Speedometer.h"

namespace cityrace::hud {
namespace {

constexpr float dialSize = 190.0f;
// Both big dials start at half past seven; a gauge turning its needle by 0 points there.
constexpr float dialStartDegrees = 225.0f;
// The speed dial's scale: 0 to 240 km/h over three quarters of a turn. Speedometer measures
// twice the miles per hour.
constexpr float speedDialTopKmh = 240.0f;
constexpr float speedDialTurn = -270.0f;
constexpr float kmhPerMph = 1.609344f;
// SpeedoMeterManager turns its needle from 220 to 340 degrees; drawn from eight o'clock over the
// bottom to four o'clock.
constexpr float arcNeedleStartDegrees = 210.0f;

// An object at the dial's centre that a gauge turns, with a bar pointing `degrees` from it at rest.
engine::SceneObject& addNeedle(engine::SceneObject& dial, const std::string& name, float length, float degrees) {
  engine::SceneObject& needle = content::addPanel(dial, name, {0.0f, 0.0f}, {0.0f, 0.0f});
  engine::ui::Image& bar = content::addImage(needle, "Bar", {0.0f, 0.0f}, {length, 6.0f});
  bar.setColor(colours::accent);
  bar.setRaycastTarget(false);
  auto& rect = *bar.getComponent<engine::ui::RectTransform>();
  rect.setPivot({0.0f, 0.5f});
  rect.setAnchoredPosition({0.0f, 0.0f});
  bar.transform().setLocalEulerAngles({0.0f, 0.0f, degrees});
  return needle;
}

}  // namespace

void addGauges(engine::SceneObject& display) {
  engine::SceneObject& gauges = content::addPanel(display, "Gauges", {0.0f, 0.0f}, {470.0f, 200.0f});
  pin(gauges, {0.5f, 0.0f}, {0.0f, 16.0f});

  engine::SceneObject& revs = addPane(gauges, "Tachometer", {0.5f, 0.5f}, {-140.0f, 0.0f}, {dialSize, dialSize});
  addLabel(revs, "Caption", "RPM", {0.0f, 50.0f}, {120.0f, 30.0f}, 20, colours::caption);
  auto& state = revs.addComponent<race::CarStateUI>();
  state.CurrentGearText = addLabel(revs, "GearText", "0", {0.0f, -10.0f}, {100.0f, 56.0f}, 48);
  addLabel(revs, "GearCaption", "GEAR", {0.0f, -55.0f}, {120.0f, 30.0f}, 20, colours::caption);
  state.TahometerArrow = addNeedle(revs, "RevNeedle", 82.0f, dialStartDegrees).getComponent<engine::ui::RectTransform>();

  engine::SceneObject& speed = addPane(gauges, "SpeedDial", {0.5f, 0.5f}, {140.0f, 0.0f}, {dialSize, dialSize});
  addLabel(speed, "Caption", "0 - " + std::to_string(static_cast<int>(speedDialTopKmh)), {0.0f, 50.0f}, {120.0f, 30.0f}, 20,
           colours::caption);
  state.SpeedText = addLabel(speed, "SpeedText", "000", {0.0f, -10.0f}, {150.0f, 56.0f}, 44);
  addLabel(speed, "Unit", "km/h", {0.0f, -55.0f}, {120.0f, 30.0f}, 20, colours::caption);
  auto& speedometer = speed.addComponent<race::Speedometer>();
  speedometer.maxSpeed = 2.0f * speedDialTopKmh / kmhPerMph;
  speedometer.minSpeedArrowAngle = 0.0f;
  speedometer.maxSpeedArrowAngle = speedDialTurn;
  speedometer.arrow = addNeedle(speed, "SpeedNeedle", 82.0f, dialStartDegrees).getComponent<engine::ui::RectTransform>();

  engine::SceneObject& arc = addPane(gauges, "SpeedArc", {0.5f, 0.5f}, {0.0f, -40.0f}, {84.0f, 84.0f});
  addLabel(arc, "Caption", "0-180", {0.0f, 22.0f}, {84.0f, 24.0f}, 16, colours::caption);
  auto& dial = arc.addComponent<race::SpeedoMeterManager>();
  dial.Needle = addNeedle(arc, "Needle", 36.0f, arcNeedleStartDegrees - dial.startPos);
}

}  // namespace cityrace::hud
