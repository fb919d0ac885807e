// The settings scene: display, audio and controls tabs over their panels, the display tab's three
// colour-grading sliders, a back button and the version label.
#include <string>

#include "content/scenes/FormWidgets.h"
#include "content/scenes/SceneBuilders.h"
#include "content/scenes/UiBuilders.h"
#include "menus/DisplayManager.h"
#include "menus/SettingController.h"
#include "menus/VersionText.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/BindClick.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"

namespace content {

namespace {

const glm::vec2 panelSize{1000.0f, 440.0f};
const glm::vec2 tabSize{240.0f, 64.0f};
// One bound serves both ends of the slider, as -gradingRange and gradingRange, so the neutral 0
// stays in the middle.
constexpr float gradingRange = 100.0f;  // the colour grading's white balance and contrast run -100..100

engine::ui::Slider& addGradingSlider(engine::SceneObject& panel, std::string name, std::string label, float y) {
  // The label's name has to be formed before the next statement moves name away; the other way
  // round it would be built from a moved-from string.
  addText(panel, name + "Label", std::move(label), {-330.0f, y}, {260.0f, 50.0f}, 28);
  engine::ui::Image& track = addImage(panel, std::move(name), {120.0f, y}, {560.0f, 36.0f});
  auto& slider = track.sceneObject().addComponent<engine::ui::Slider>();
  slider.setMinValue(-gradingRange);
  slider.setMaxValue(gradingRange);
  // Set after the range, and without notifying, so that building the scene does not count as a
  // change made by the player.
  slider.setValueWithoutNotify(0.0f);
  slider.setTargetGraphic(&track);
  return slider;
}

engine::SceneObject& addTabPanel(engine::SceneObject& screen, std::string name, std::string title) {
  // The three tab panels share this place, so only one should be active at a time. At y -60 and
  // 440 high they span 160 to -280, which stays clear of the tabs, whose lower edge is at 228, and
  // of the version label, whose upper edge is at -310.
  engine::SceneObject& panel = addImage(screen, std::move(name), {0.0f, -60.0f}, panelSize).sceneObject();
  addText(panel, "Title", std::move(title), {0.0f, 170.0f}, {800.0f, 60.0f}, 36);
  return panel;
}

}  // namespace

void buildSettingScene(engine::Scene& scene) {
  engine::SceneObject& canvas = addCanvas(scene);
  engine::SceneObject& screen = addPanel(canvas, "Settings", {0.0f, 0.0f}, {1280.0f, 720.0f});
  auto& settings = screen.addComponent<menus::SettingController>();

  engine::SceneObject& display = addTabPanel(screen, "display", "Display");
  auto& manager = display.addComponent<menus::DisplayManager>();
  // The sliders stand 80 apart, at 80, 0 and -80; with the title at 170 this leaves room for one
  // more at -160 inside the panel's lower edge at -220.
  manager.mainSlider = addGradingSlider(display, "Temperature", "Temperature", 80.0f);
  manager.tintSlider = addGradingSlider(display, "Tint", "Tint", 0.0f);
  manager.ContSlider = addGradingSlider(display, "Contrast", "Contrast", -80.0f);
  engine::SceneObject& audio = addTabPanel(screen, "audio", "Audio");
  engine::SceneObject& controls = addTabPanel(screen, "controls", "Controls");
  settings.display = display;
  settings.audio = audio;
  settings.controls = controls;
  // The display panel stays active, so the scene opens on that tab without OnDisplay having been
  // called.
  audio.setActive(false);
  controls.setActive(false);

  // The tabs are children of the screen and not of their panels, so they can still be clicked
  // while their panel is hidden.
  engine::ui::bindClick(addButton(screen, "DisplayTab", "Display", {-260.0f, 260.0f}, tabSize), settings, &menus::SettingController::OnDisplay);
  engine::ui::bindClick(addButton(screen, "AudioTab", "Audio", {0.0f, 260.0f}, tabSize), settings, &menus::SettingController::OnAudio);
  engine::ui::bindClick(addButton(screen, "ControlsTab", "Controls", {260.0f, 260.0f}, tabSize), settings,
       &menus::SettingController::OnControls);
  engine::ui::bindClick(addButton(screen, "Back", "Back", {-500.0f, 310.0f}, {180.0f, 64.0f}), settings, &menus::SettingController::OnBack);

  // The version label sits on the screen as well, so it stays visible whichever tab is open.
  auto& version = screen.addComponent<menus::VersionText>();
  version.m_VersionText = addText(screen, "Version", "", {440.0f, -330.0f}, {360.0f, 40.0f}, 22);
}

}  // namespace content
